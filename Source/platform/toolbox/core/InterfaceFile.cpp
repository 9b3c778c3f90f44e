/*
 * Builds a dialog window from a JSON description in a bundle's resources. The file is read and
 * parsed, the named object is looked up and a window of its size is created, which the builder
 * then fills. Controls are added recursively through the public control calls, with the parent and
 * the signature handed down. An entry with an unknown kind or a malformed frame stops the whole
 * build, and the window is disposed of with all it has so far.
 */
#include "platform/toolbox/InterfaceFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

#include "platform/foundation/Text.h"
#include "platform/system/Files.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Windows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The table is built on the first call and lives on; its keys view string literals, so they stay
// valid. Names must match exactly, including case.
std::optional<ControlKind> KindNamed(const std::string& name)
{
    using enum ControlKind;
    static const std::map<std::string_view, ControlKind> kinds = {
        {"pane", UserPane},           {"group", GroupBox},    {"separator", Separator}, {"tabs", Tabs},
        {"radiogroup", RadioGroup},   {"label", StaticText},  {"image", ImageView},     {"spinner", ChasingArrows},
        {"button", PushButton},       {"help", HelpButton},   {"bevel", BevelButton},   {"checkbox", CheckBox},
        {"radio", RadioButton},       {"popup", PopupButton}, {"edit", EditText},       {"password", PasswordText},
        {"multiline", MultilineText}, {"combo", ComboBox},    {"search", SearchField},  {"arrows", LittleArrows},
        {"slider", Slider},           {"clock", Clock},       {"list", DataBrowser},
    };
    const auto found = kinds.find(name);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

// A value that isn't a string, or isn't there, gives an empty string.
std::string StringOf(const QJsonValue& value)
{
    return value.toString().toStdString();
}

// Anything but a string gives the fallback, which is how an entry without a signature inherits the
// one around it.
FourCharCode CodeOf(const QJsonValue& value, FourCharCode fallback = 0)
{
    return value.isString() ? FourCharCodeFromString(StringOf(value)) : fallback;
}

void SetStyle(ControlRef control, const QJsonObject& entry)
{
    ControlFontStyle style;
    // One key carries the font, so small and bold exclude each other. Other words leave the
    // defaults of the style as they are.
    if (const QJsonValue font = entry["font"_L1]; font == "small")
        style.points = kSmallSystemFontPoints;
    else if (font == "bold")
        style.bold = true;
    if (const QJsonValue align = entry["align"_L1]; align == "right")
        style.alignment = TextAlignment::Right;
    else if (align == "center")
        style.alignment = TextAlignment::Center;
    SetControlFontStyle(control, style);
}

void SetNumbers(ControlRef control, const QJsonObject& entry)
{
    // The order matters: the limits come before the value, which is clamped when set. A slider
    // starts with a maximum of 100, so a value of 150 under a maximum of 200 would be cut to 100
    // if it came first.
    const std::pair<const char*, OSStatus (*)(ControlRef, SInt32)> setters[] = {{"min", SetControlMinimum},
                                                                                {"max", SetControlMaximum},
                                                                                {"step", SetControlIncrement},
                                                                                {"value", SetControlValue}};
    for (const auto& [name, set] : setters) {
        if (const QJsonValue number = entry[QLatin1StringView(name)]; number.isDouble())
            set(control, number.toInt());
    }
}

void SetProperties(ControlRef control, const QJsonObject& properties)
{
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        // The key holds the creator before the first slash and the tag after it: abcd/efgh gives
        // the creator abcd and the tag efgh.
        const ControlPropertyKey key{CodeOf(property.key().section('/', 0, 0)), CodeOf(property.key().section('/', 1))};
        if (property->isString())
            SetControlTextProperty(control, key, StringOf(*property));
        else
            SetControlIntegerProperty(control, key, property->toInt(property->toBool()));
    }
}

// Carries the bundle for the texts and the window for its default buttons through the recursion.
// It owns neither: on failure the caller disposes of the window.
class WindowBuilder {
public:
    WindowBuilder(CFBundleRef bundle, WindowRef window) : bundle(bundle), window(window) {}

    bool build(const QJsonObject& entry)
    {
        SetWindowTitle(window, localized(entry["title"_L1]));
        return addControls(entry["controls"_L1].toArray(), GetRootControl(window), CodeOf(entry["signature"_L1]));
    }

private:
    std::string localized(const QJsonValue& key) const
    {
        // A missing or non-string key means no text and is not looked up.
        return key.isString() ? CFBundleGetLocalizedString(bundle, StringOf(key), "STRING NOT FOUND") : "";
    }

    bool addControls(const QJsonArray& entries, ControlRef parent, FourCharCode signature)
    {
        for (const QJsonValue& entry : entries) {
            // A signature set on an entry also holds for everything inside it, until an inner
            // entry sets its own.
            if (!addControl(entry.toObject(), parent, CodeOf(entry["signature"_L1], signature)))
                return false;
        }
        return true;
    }

    bool addControl(const QJsonObject& entry, ControlRef parent, FourCharCode signature)
    {
        const auto kind = KindNamed(StringOf(entry["kind"_L1]));
        const QJsonArray frame = entry["frame"_L1].toArray();
        // The frame is left, top, width and height, in that order.
        if (!kind || frame.size() != 4)
            return false;

        const Rect bounds = Rect::At(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt());
        ControlRef control = CreateControl(parent, *kind, bounds);
        // Without a numeric id the control keeps its default ID, and the signature is not used for
        // it.
        if (const QJsonValue id = entry["id"_L1]; id.isDouble())
            SetControlID(control, {signature, id.toInt()});
        // The children come before the control's own numbers because embedding radio buttons sets
        // the range of their group. With three buttons a value of 2 fits the range 0 to 3; set
        // earlier, it would be clamped to 0.
        if (!addControls(entry["children"_L1].toArray(), control, signature))
            return false;

        setTexts(control, entry);
        setCommand(control, entry);
        SetStyle(control, entry);
        SetNumbers(control, entry);
        SetProperties(control, entry["properties"_L1].toObject());
        // Absent keys read as false, so a control is visible and enabled unless the entry says
        // otherwise.
        SetControlVisible(control, !entry["hidden"_L1].toBool());
        SetControlEnabled(control, !entry["disabled"_L1].toBool());
        return true;
    }

    void setTexts(ControlRef control, const QJsonObject& entry)
    {
        if (const QJsonValue text = entry["text"_L1]; text.isString())
            SetControlText(control, localized(text));
        if (const QJsonValue tag = entry["tag"_L1]; tag.isString())
            SetControlHelpTag(control, localized(tag));
        for (const QJsonValue& tab : entry["tabs"_L1].toArray())
            AppendTab(control, localized(tab));

        SInt32 position = 0;
        for (const QJsonValue& column : entry["columns"_L1].toArray()) {
            // A default column supplies the widths that the entry leaves out.
            const DataBrowserColumn usual;
            AddDataBrowserColumn(
                control,
                {CodeOf(column["property"_L1]), localized(column["text"_L1]), column["width"_L1].toInt(usual.width),
                 column["min"_L1].toInt(usual.minimumWidth), column["max"_L1].toInt(usual.maximumWidth)},
                position++);
        }
    }

    void setCommand(ControlRef control, const QJsonObject& entry)
    {
        const FourCharCode command = CodeOf(entry["command"_L1]);
        SetControlCommandID(control, command);
        // The command decides when the key is absent: an OK command makes the button the default
        // one, and an explicit false prevents that. Cancel works the same way.
        if (entry["default"_L1].toBool(command == kHICommandOK))
            SetWindowDefaultButton(window, control);
        if (entry["cancel"_L1].toBool(command == kHICommandCancel))
            SetWindowCancelButton(window, control);
    }

    CFBundleRef bundle;
    WindowRef window;
};

}  // namespace

OSStatus CreateWindowFromNib(CFBundleRef bundle, std::string_view file, std::string_view name, WindowRef* window)
{
    const auto json = ReadFile(CFBundleGetResourcePath(bundle, std::string(file) + ".json"));
    // An unreadable file becomes empty text, which doesn't parse to an object and so ends in the
    // same error as malformed JSON.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json.value_or("")));
    if (!document.isObject())
        return kIBCarbonRuntimeCantFindNibFile;

    // An unknown name gives an empty object, whose size array is empty too, so the check below
    // also catches it.
    const QJsonObject entry = document[QString::fromStdString(std::string(name))].toObject();
    const QJsonArray size = entry["size"_L1].toArray();
    if (size.size() != 2)
        return kIBCarbonRuntimeCantFindObject;

    const auto windowClass = entry["resizable"_L1].toBool() ? WindowClass::ResizableDialog : WindowClass::Dialog;
    WindowRef created = CreateNewWindow(windowClass, size[0].toInt(), size[1].toInt());
    // The caller's window pointer is written only after the build has succeeded.
    if (!WindowBuilder(bundle, created).build(entry)) {
        DisposeWindow(created);
        return kIBCarbonRuntimeCantFindObject;
    }
    *window = created;
    return noErr;
}
