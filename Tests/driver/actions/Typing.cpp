// Fields and keys.

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include <algorithm>

#include "driver/Refusal.h"
#include "driver/Words.h"
#include "driver/actions/Actions.h"
#include "driver/actions/Input.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/Windows.h"

namespace {

struct NamedKey {
    std::string_view name;
    Qt::Key key;
    const char* text = "";
    Qt::KeyboardModifiers modifiers = {};
};

// The third value is the text that travels with the key event; the arrows, Home and End send none.
// Backtab has its own key code and also carries Shift, so PressKey presses Shift before it and
// lets it go afterwards.
constexpr NamedKey kNamedKeys[] = {
    {"Return", Qt::Key_Return, "\r"},
    {"Escape", Qt::Key_Escape, "\x1b"},
    {"Tab", Qt::Key_Tab, "\t"},
    {"Backtab", Qt::Key_Backtab, "", Qt::ShiftModifier},
    {"Backspace", Qt::Key_Backspace, "\b"},
    {"Space", Qt::Key_Space, " "},
    {"Delete", Qt::Key_Delete, "\x7f"},
    {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},
    {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},
    {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},
};

void FocusAndSelect(ControlRef field)
{
    using enum ControlKind;
    if (Reach(field, {EditText, PasswordText, MultilineText, ComboBox, SearchField, Clock})
            .property("readOnly")
            .toBool())
        throw Refusal(NameOf(field) + " is read-only");
    Click(field);
    // PressKey sends to the front window, not to a control, so without this check the keys would
    // land wherever the focus happens to be.
    if (GetKeyboardFocus(GetControlOwner(field)) != field)
        throw Refusal(NameOf(field) + " does not take the focus");
    PressKey(Qt::Key_A, {}, Qt::ControlModifier);
}

void TypeCharacter(char32_t character)
{
    // Qt numbers letter keys by their capitals: 'a' goes out as Key_A with the text "a". Past '~'
    // the key is unknown and only the text carries the character.
    if (character == '\n')
        PressNamedKey("Return");
    else
        PressKey(static_cast<Qt::Key>(character <= '~' ? QChar::toUpper(character) : char32_t{Qt::Key_unknown}),
                 QString::fromUcs4(&character, 1));
}

}  // namespace

void Type(ControlRef field, const std::string& text)
{
    FocusAndSelect(field);
    // The old content is selected, and with no character to replace it, one Backspace deletes it.
    if (text.empty())
        PressNamedKey("Backspace");
    for (const char32_t character : DecodeUTF8(text)) {
        // Each key processes events that may change the window, so the field is reached anew
        // before every character.
        Reach(field);
        TypeCharacter(character);
    }
}

void Paste(ControlRef field, const std::string& text)
{
    FocusAndSelect(field);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    PressKey(Qt::Key_V, {}, Qt::ControlModifier);
}

void ClearSearch(ControlRef field)
{
    auto* button = Reach(field, {ControlKind::SearchField}).findChild<QToolButton*>();
    ClickAt(*button, button->rect().center());
}

void PressNamedKey(const std::string& name)
{
    // The match is exact, including case: "return" finds nothing and is refused.
    const NamedKey* named = std::ranges::find(kNamedKeys, name, &NamedKey::name);
    if (named == std::end(kNamedKeys))
        throw Refusal("there is no key \"" + name + '"');
    PressKey(named->key, named->text, named->modifiers);
}
