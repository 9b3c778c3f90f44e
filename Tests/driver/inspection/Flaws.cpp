/*
 * Inspects a window and returns a sentence for each flaw: missing strings, clipped texts, controls
 * that overlap or leave their parent, and trouble with the keyboard. FindFlaws takes the controls
 * one by one and checks hidden ones for missing strings only. FindUnseenFocus follows when that
 * loop is done, because it activates the window, presses Tab and processes events, which the
 * earlier checks do not. The helpers that may find several flaws append to the same list.
 */
#include "driver/inspection/Flaws.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTreeView>

#include <algorithm>
#include <map>

#include "driver/Words.h"
#include "driver/actions/Input.h"
#include "driver/inspection/Screen.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Windows.h"

namespace {

// Between a title and the two edges of its button, box or column, together.
constexpr int kTitlePadding = 8;

bool IsMissing(std::string_view text)
{
    return text.find("STRING NOT FOUND") != std::string_view::npos;
}

bool AnyIsMissing(const std::vector<MenuItem>& items, MenuRef menu)
{
    // Menu positions count from 1 and the vector from 0, so item 1 is items[0]. Submenus are
    // searched to any depth.
    for (MenuItemIndex item = 1; item <= std::ssize(items); ++item) {
        MenuRef submenu = GetSubmenu(menu, item);
        if (IsMissing(items[item - 1].text) || AnyIsMissing(ItemsOf(submenu), submenu))
            return true;
    }
    return false;
}

bool AnyIsMissing(const QAbstractItemModel& model)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        if (IsMissing(model.headerData(column, Qt::Horizontal).toString().toStdString()))
            return true;
        for (int row = 0; row < model.rowCount(); ++row) {
            // A tool tip stays unseen until the mouse rests on its cell, so it is searched as well
            // as the text shown.
            for (const int role : {Qt::DisplayRole, Qt::ToolTipRole}) {
                if (IsMissing(model.index(row, column).data(role).toString().toStdString()))
                    return true;
            }
        }
    }
    return false;
}

bool LacksAString(ControlRef control)
{
    const QWidget* widget = GetControlWidget(control);
    const auto* list = qobject_cast<const QTreeView*>(widget);
    return IsMissing(GetControlText(control)) || IsMissing(widget->toolTip().toStdString()) ||
           AnyIsMissing(ItemsOf(control), GetControlMenu(control)) || (list && AnyIsMissing(*list->model()));
}

bool TitleFits(const QWidget& widget, const QString& title, int width)
{
    // With the padding of 8, a title 50 pixels wide fits a width of 58 but not 57.
    return title.isEmpty() || widget.fontMetrics().size(0, title).width() + kTitlePadding <= width;
}

bool TextFits(const QLabel& label)
{
    // Measured within the label's own rectangle: a wrapped text breaks at its width and outgrows
    // it in height, an unwrapped one in width. Hence both are compared.
    const QSize needed =
        label.fontMetrics().boundingRect(label.rect(), label.wordWrap() ? Qt::TextWordWrap : 0, label.text()).size();
    return label.text().isEmpty() || (needed.width() <= label.width() && needed.height() <= label.height());
}

bool ColumnTitlesFit(const QHeaderView& header)
{
    for (int column = 0; column < header.count(); ++column) {
        if (!TitleFits(header, header.model()->headerData(column, Qt::Horizontal).toString(),
                       header.sectionSize(column)))
            return false;
    }
    return true;
}

bool TextFits(ControlRef control)
{
    const QWidget& widget = *GetControlWidget(control);
    const QString text = QString::fromStdString(GetControlText(control));
    switch (*GetControlKind(control)) {
    case ControlKind::StaticText:
        // The kind vouches for the widget's class in this cast, and likewise for the tree view
        // below; a control of that kind built on another widget would break it.
        return TextFits(static_cast<const QLabel&>(widget));
    case ControlKind::PushButton:
    case ControlKind::BevelButton:
    case ControlKind::GroupBox:
        return TitleFits(widget, text, widget.width());
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PopupButton:
        // The size hint also counts the box, the circle or the arrow beside the title, which the
        // title's width alone would miss.
        return text.isEmpty() || widget.sizeHint().width() <= widget.width();
    case ControlKind::Tabs:
        return TabBarOf(control)->sizeHint().width() <= TabBarOf(control)->width();
    case ControlKind::DataBrowser:
        return ColumnTitlesFit(*static_cast<const QTreeView&>(widget).header());
    default:
        return true;
    }
}

bool IsOnlyToBeRead(const QWidget* widget)
{
    const auto* text = qobject_cast<const QPlainTextEdit*>(widget);
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    return (text && text->isReadOnly()) || (line && line->isReadOnly());
}

// The arrows of a spin field are the mouse's way to what its field does, a radio button is reached through its group,
// and a text that is only to be read gives the keys nothing to do.
bool IsOutOfKeyboardReach(ControlRef control)
{
    using enum ControlKind;
    constexpr ControlKind kExempt[] = {UserPane,      GroupBox,   Separator,    StaticText, ImageView,
                                       ChasingArrows, CustomView, LittleArrows, RadioGroup};
    const QWidget* widget = GetControlWidget(control);
    if (!TakesInput(control) || std::ranges::count(kExempt, *GetControlKind(control)) > 0 || IsOnlyToBeRead(widget))
        return false;

    const auto takesTab = [](const QWidget* each) { return (each->focusPolicy() & Qt::TabFocus) != 0; };
    // For a radio button, one button in the same parent that takes Tab is enough for the whole
    // group. For other controls a child that takes Tab will do, as in a control built around an
    // inner field.
    const QWidget* scope = GetControlKind(control) == RadioButton ? widget->parentWidget() : widget;
    return !takesTab(widget) && std::ranges::none_of(scope->findChildren<QWidget*>(), takesTab);
}

QRect FrameOf(ControlRef control)
{
    const Rect bounds = GetControlBounds(control);
    return {bounds.left, bounds.top, bounds.width(), bounds.height()};
}

void FindFlawsOfPlace(ControlRef control, std::vector<std::string>& flaws)
{
    ControlRef parent = GetSuperControl(control);
    const QRect frame = FrameOf(control);
    // The frame is relative to the parent, whose own area therefore starts at 0, 0. In a parent
    // 100 wide, a control at 80 with a width of 20 just fits, and one at 90 reaches 110 and is
    // reported. An empty frame is passed over, since QRect never counts one as contained.
    if (!frame.isEmpty() && !QRect({}, FrameOf(parent).size()).contains(frame))
        flaws.push_back(NameOf(control) + " reaches outside its parent");

    // Stopping at the control itself compares each pair once, and the later sibling is the one
    // reported. Frames that merely touch do not intersect.
    for (ControlRef sibling : GetSubControls(parent)) {
        if (sibling == control)
            break;
        if (IsControlVisible(sibling) && frame.intersects(FrameOf(sibling)))
            flaws.push_back(NameOf(control) + " overlaps " + NameOf(sibling));
    }
}

bool IsTabStop(ControlRef control)
{
    return TakesInput(control) && (GetControlWidget(control)->focusPolicy() & Qt::TabFocus);
}

// Goes once round the Tab order, as a person would, and compares each stop as it looks with the focus and without.
void FindUnseenFocus(WindowRef window, std::vector<std::string>& flaws)
{
    // Only the active window draws its focus. Offscreen, a window is not always given back its activation when a menu
    // closes over it.
    QWidget& widget = *GetWindowWidget(window);
    widget.activateWindow();
    // Activation arrives through events, so these are processed until it does, for one second at
    // most. The walk goes on in either case.
    for (const QDeadlineTimer deadline(1000); !widget.isActiveWindow() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::vector<ControlRef> stops = ControlsOf(window);
    std::erase_if(stops, [](ControlRef each) { return !IsTabStop(each); });
    const auto look = [](ControlRef control) { return GetControlWidget(control)->grab().toImage(); };

    ControlRef const first = GetKeyboardFocus(window);
    std::map<ControlRef, std::pair<QImage, QImage>> looks;  // with the focus, and without
    // One press more than there are stops: with three stops and no focus at the start, three
    // presses picture each with the focus, and the fourth takes it from the last one, so that this
    // can be pictured without.
    for (size_t press = 0; press <= stops.size(); ++press) {
        ControlRef const left = GetKeyboardFocus(window);
        PressKey(Qt::Key_Tab);
        ControlRef const focused = GetKeyboardFocus(window);
        // No picture is taken if Tab did not move the focus, or if the control was disposed of
        // while the key was handled.
        if (left && left != focused && IsValidControlHandle(left))
            looks[left].second = look(left);
        // A stop that already has its picture means that the round is complete. The lookup creates
        // an empty entry for a new stop, whose null image marks it as not yet seen.
        if (!focused || !looks[focused].first.isNull())
            break;
        looks[focused].first = look(focused);
    }
    // Puts the focus back where the walk found it, including nowhere at all.
    if (first != GetKeyboardFocus(window))
        first ? SetKeyboardFocus(first) : ClearKeyboardFocus(window);

    for (ControlRef stop : stops) {
        // Judged only with both pictures at hand. A sole stop that Tab never leaves has no second
        // one and is not reported.
        const auto found = looks.find(stop);
        if (found != looks.end() && !found->second.second.isNull() && found->second.first == found->second.second)
            flaws.push_back(NameOf(stop) + " shows no focus");
    }
}

}  // namespace

std::vector<std::string> FindFlaws(WindowRef window)
{
    std::vector<std::string> flaws;
    if (IsMissing(GetWindowTitle(window)))
        flaws.push_back("the title lacks a string");

    for (ControlRef control : ControlsOf(window)) {
        if (LacksAString(control))
            flaws.push_back(NameOf(control) + " lacks a string");
        if (!IsControlVisible(control))
            continue;
        if (!TextFits(control))
            flaws.push_back(NameOf(control) + " clips its text \"" + GetControlText(control) + '"');
        if (IsOutOfKeyboardReach(control))
            flaws.push_back(NameOf(control) + " is out of the keyboard's reach");
        FindFlawsOfPlace(control, flaws);
    }
    FindUnseenFocus(window, flaws);
    return flaws;
}
