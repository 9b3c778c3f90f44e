/*
 * Reads the front window, its controls and property lists into JSON values. Describe takes
 * "window" for the front window and looks up any other subject as a control; the items of a
 * control's menu nest by recursion, and a tree view adds its columns, rows and selection.
 * DescribePropertyList walks dictionaries and arrays in the same recursive way, down to single
 * values. Nothing is kept between calls, so each result shows the state at that moment.
 */
#include "driver/inspection/Description.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTreeView>

#include "driver/Words.h"
#include "driver/inspection/Screen.h"
#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Windows.h"

namespace {

// In the order of WindowKind.
constexpr const char* kKindNames[] = {"print", "dialog", "alert", "file"};

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), text.size());
}

QJsonArray DescribeItems(ControlRef owner, MenuRef menu)
{
    QJsonArray items;
    // At the top level the items come from the control itself, which also covers a control that
    // has items but no menu: both sides of the comparison are then null. Deeper levels have only
    // their submenu to ask.
    for (const MenuItem& item : menu == GetControlMenu(owner) ? ItemsOf(owner) : ItemsOf(menu)) {
        QJsonObject description{{"text", ToQString(item.text)},
                                {"command", item.command ? ToQString(FourCharCodeToString(item.command)) : ""},
                                {"enabled", item.enabled},
                                {"checked", item.checked}};
        // Positions count from 1, and the item is not appended yet, so size() + 1 is its own
        // position. Appending first would fetch the submenu of the next item.
        if (MenuRef submenu = GetSubmenu(menu, items.size() + 1))
            description["items"] = DescribeItems(owner, submenu);
        items.append(description);
    }
    return items;
}

void DescribeList(const QTreeView& list, QJsonObject& description)
{
    const QAbstractItemModel& model = *list.model();
    QJsonArray columns, rows, selected;
    for (int column = 0; column < model.columnCount(); ++column)
        columns.append(model.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model.rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.index(row, column).data().toString());
        rows.append(cells);
        // Reported from 1, like the positions in a path: model row 0 is selected row 1.
        if (list.selectionModel()->isRowSelected(row))
            selected.append(row + 1);
    }
    description["columns"] = columns;
    description["rows"] = rows;
    description["selected"] = selected;
}

QJsonObject DescribeControl(ControlRef control)
{
    // For a line edit the text is the one displayed, so a password field yields its mask
    // characters and not what was typed.
    const auto* field = qobject_cast<QLineEdit*>(GetControlWidget(control));
    QJsonObject description{{"visible", IsControlVisible(control)},
                            {"enabled", IsControlEnabled(control) && IsControlActive(control)},
                            {"focused", GetKeyboardFocus(GetControlOwner(control)) == control},
                            {"value", GetControlValue(control)},
                            {"text", field ? field->displayText() : ToQString(GetControlText(control))},
                            {"items", DescribeItems(control, GetControlMenu(control))},
                            {"rows", QJsonArray()}};
    // Replaces the empty "rows" set above and adds "columns" and "selected", which other controls
    // do not have.
    if (const auto* list = qobject_cast<QTreeView*>(GetControlWidget(control)))
        DescribeList(*list, description);
    return description;
}

QJsonObject DescribeWindow()
{
    QStringList texts;
    for (ControlRef each : ControlsOf(StandardDialog() ? nullptr : WindowInFront())) {
        if (GetControlKind(each) == ControlKind::StaticText && IsControlVisible(each))
            texts << ToQString(GetControlText(each));
    }
    // The kind indexes kKindNames without a range check, so a new WindowKind needs its name there
    // at the same position.
    return {{"title", ToQString(FrontTitle())},
            {"kind", kKindNames[static_cast<int>(FrontKind())]},
            {"text", texts.join('\n')},
            {"width", FrontWidget().width()},
            {"height", FrontWidget().height()}};
}

}  // namespace

QJsonValue Describe(const std::string& subject)
{
    return subject == "window" ? DescribeWindow() : DescribeControl(ControlNamed(subject));
}

QJsonValue DescribePropertyList(CFTypeRef value)
{
    // Each cast that yields null passes the value on to the next type. What fits none of them ends
    // as Undefined, which a path reads as "absent".
    if (const auto dictionary = CFCast<CFDictionaryRef>(value)) {
        QJsonObject object;
        for (const auto& [key, each] : CFDictionaryGetEntries(dictionary))
            object[ToQString(key)] = DescribePropertyList(each);
        return object;
    }
    if (const auto array = CFCast<CFArrayRef>(value)) {
        QJsonArray list;
        for (const auto& each : CFArrayGetValues(array))
            list.append(DescribePropertyList(each));
        return list;
    }
    if (const auto string = CFCast<CFStringRef>(value))
        return ToQString(CFStringGetUTF8(string));
    // A number that has no real value is reported as 0.
    if (const auto number = CFCast<CFNumberRef>(value))
        return CFNumberGetReal(number).value_or(0);
    if (const auto boolean = CFCast<CFBooleanRef>(value))
        return CFBooleanGetValue(boolean);
    // Always in UTC, whatever the local time zone: 0 seconds become "1970-01-01T00:00:00Z".
    if (const auto date = CFCast<CFDateRef>(value))
        return QDateTime::fromSecsSinceEpoch(CFDateGetSeconds(date)).toUTC().toString(Qt::ISODate);
    // Two lower-case digits for each byte: the bytes 1 and 255 give "01ff".
    if (const auto data = CFCast<CFDataRef>(value))
        return QString(QByteArrayView(CFDataGetBytes(data)).toByteArray().toHex());
    return QJsonValue::Undefined;
}

std::string AsJSON(const QJsonValue& object)
{
    // Only an object survives toObject(); another kind of value comes out as "{}".
    return QJsonDocument(object.toObject()).toJson(QJsonDocument::Compact).toStdString();
}
