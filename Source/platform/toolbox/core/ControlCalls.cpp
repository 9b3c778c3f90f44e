// The calls of Controls.h: each finds the control behind the handle and hands over to it or to its view.
#include <algorithm>

#include "platform/toolbox/Application.h"
#include "platform/toolbox/core/Control.h"
#include "platform/toolbox/core/Menu.h"
#include "platform/toolbox/core/Window.h"
#include "platform/toolbox/views/View.h"

using namespace toolbox;

namespace {

// Turns a control that may be absent, such as the parent of a root or a failed search, into a null
// reference.
ControlRef RefOf(const Control* control)
{
    return control ? control->ref() : nullptr;
}

// Changes the control's own flag alone; its ancestors and children keep theirs.
OSStatus SetState(ControlRef control, Control::State state, bool on)
{
    return With<Control>(control, [&](Control& self) { self.setState(state, on); });
}

// Asks for the state in effect, which includes the ancestors. A control just set visible inside a
// hidden parent therefore still answers false.
bool IsInState(ControlRef control, Control::State state)
{
    return Ask<Control>(control, [&](Control& self) { return self.isInState(state); });
}

// Replaces whatever the key held before, even a value of another type, and adds the key if it is
// new. Type has to be one of the alternatives of the variant in properties.
template <class Type>
OSStatus SetProperty(ControlRef control, ControlPropertyKey key, Type value)
{
    return With<Control>(control, [&](Control& self) { self.properties[{key.creator, key.tag}] = std::move(value); });
}

// The stored type must match exactly. Asking for text under a key that holds an integer gives no
// value, the same as a key that was never set.
template <class Type>
std::optional<Type> GetProperty(ControlRef control, ControlPropertyKey key)
{
    return Ask<Control>(control, [&](Control& self) -> std::optional<Type> {
        const auto found = self.properties.find({key.creator, key.tag});
        if (found == self.properties.end() || !std::holds_alternative<Type>(found->second))
            return std::nullopt;
        return std::get<Type>(found->second);
    });
}

}  // namespace

ControlRef CreateControl(ControlRef parent, ControlKind kind, Rect bounds)
{
    return Ask<Control>(parent, [&](Control& container) {
        const auto control = Object::Create<Control>(kind);
        // The bounds are in place before embedIn gives the widget its new parent and shows it, so
        // it doesn't first appear elsewhere.
        control->view().setBounds(bounds);
        control->embedIn(container);
        return control->ref();
    });
}

void DisposeControl(ControlRef control)
{
    With<Control>(control, [](Control& self) {
        // A root control has no parent and is left alone here, since it belongs to its window.
        if (self.parent())
            self.dispose();
    });
}

bool IsValidControlHandle(ControlRef control)
{
    return Object::Find<Control>(control) != nullptr;
}

std::optional<ControlKind> GetControlKind(ControlRef control)
{
    return Ask<Control>(control, [](Control& self) { return std::optional(self.kind()); });
}

OSStatus EmbedControl(ControlRef control, ControlRef parent)
{
    return With<Control>(control, [&](Control& self) {
        return With<Control>(parent, [&](Control& container) {
            // A root can't be moved, and a control can't go into itself or anything inside it.
            // Such a loop would leave window and contains climbing from parent to parent without
            // end.
            if (!self.parent() || self.contains(container))
                return paramErr;
            self.embedIn(container);
            return noErr;
        });
    });
}

ControlRef GetSuperControl(ControlRef control)
{
    return Ask<Control>(control, [](Control& self) { return RefOf(self.parent()); });
}

std::vector<ControlRef> GetSubControls(ControlRef control)
{
    return Ask<Control>(control, [](Control& self) {
        std::vector<ControlRef> children(self.children().size());
        // The result has the order in which the children were embedded, which is also the order
        // find searches them in.
        std::ranges::transform(self.children(), children.begin(), RefOf);
        return children;
    });
}

WindowRef GetControlOwner(ControlRef control)
{
    // The window is known to the root alone, so the call climbs there; a tree that belongs to no
    // window gives null.
    return Ask<Control>(control, [](Control& self) { return self.window() ? self.window()->ref() : nullptr; });
}

OSStatus SetControlID(ControlRef control, ControlID id)
{
    return With<Control>(control, [&](Control& self) { self.id = id; });
}

ControlID GetControlID(ControlRef control)
{
    return Ask<Control>(control, &Control::id);
}

ControlRef FindControlByID(ControlRef root, ControlID id)
{
    // The search starts with the root itself and goes depth first, so when several controls share
    // an ID the first one in that order wins.
    return Ask<Control>(root,
                        [&](Control& self) { return RefOf(self.find([&](Control& each) { return each.id == id; })); });
}

OSStatus SetControlCommandID(ControlRef control, FourCharCode command)
{
    return With<Control>(control, [&](Control& self) { self.command = command; });
}

FourCharCode GetControlCommandID(ControlRef control)
{
    return Ask<Control>(control, &Control::command);
}

OSStatus SetControlBounds(ControlRef control, Rect bounds)
{
    return WithView(control, [&](View& view) { view.setBounds(bounds); });
}

Rect GetControlBounds(ControlRef control)
{
    return AskView(control, &View::bounds);
}

Rect GetBestControlRect(ControlRef control)
{
    // Keeps the top left corner and replaces just the size: a control at 10, 20 with a best size
    // of 80 by 22 gives a rectangle of that size at 10, 20. The control itself isn't resized.
    return AskView(control, [](View& view) {
        const QSize size = view.bestSize();
        return Rect::At(view.bounds().left, view.bounds().top, size.width(), size.height());
    });
}

OSStatus SetControlVisible(ControlRef control, bool visible)
{
    return SetState(control, Control::kVisible, visible);
}

OSStatus SetControlEnabled(ControlRef control, bool enabled)
{
    return SetState(control, Control::kEnabled, enabled);
}

// Active is a flag apart from enabled, although the view is enabled only when both are set.
// Activating a control that was disabled therefore leaves it disabled.
OSStatus ActivateControl(ControlRef control)
{
    return SetState(control, Control::kActive, true);
}

OSStatus DeactivateControl(ControlRef control)
{
    return SetState(control, Control::kActive, false);
}

bool IsControlVisible(ControlRef control)
{
    return IsInState(control, Control::kVisible);
}

bool IsControlEnabled(ControlRef control)
{
    return IsInState(control, Control::kEnabled);
}

bool IsControlActive(ControlRef control)
{
    return IsInState(control, Control::kActive);
}

OSStatus SetControlValue(ControlRef control, SInt32 value)
{
    // A value outside the range is clamped without an error, and for a radio group the buttons
    // follow.
    return With<Control>(control, [&](Control& self) { self.setValue(value); });
}

OSStatus SetControlMinimum(ControlRef control, SInt32 minimum)
{
    // Pushes the maximum up if needed, so that the range never turns upside down for the clamp in
    // setValue: 0 to 10 with a new minimum of 20 becomes 20 to 20.
    return With<Control>(control, [&](Control& self) { self.setRange(minimum, std::max(minimum, self.maximum())); });
}

OSStatus SetControlMaximum(ControlRef control, SInt32 maximum)
{
    // The mirror case: 5 to 10 with a new maximum of 3 becomes 3 to 3, and the value follows to 3.
    return With<Control>(control, [&](Control& self) { self.setRange(std::min(self.minimum(), maximum), maximum); });
}

SInt32 GetControlValue(ControlRef control)
{
    return Ask<Control>(control, &Control::value);
}

SInt32 GetControlMinimum(ControlRef control)
{
    return Ask<Control>(control, &Control::minimum);
}

SInt32 GetControlMaximum(ControlRef control)
{
    return Ask<Control>(control, &Control::maximum);
}

OSStatus SetControlText(ControlRef control, std::string_view text)
{
    return WithView(control, [&](View& view) { view.setText(ToQString(text)); });
}

std::string GetControlText(ControlRef control)
{
    return AskView(control, [](View& view) { return view.text().toStdString(); });
}

OSStatus SetControlFontStyle(ControlRef control, const ControlFontStyle& style)
{
    return WithView(control, [&](View& view) { view.setFontStyle(style); });
}

OSStatus SetControlHelpTag(ControlRef control, std::string_view text)
{
    return WithView(control, [&](View& view) { view.setHelpTag(ToQString(text)); });
}

OSStatus SetControlImage(ControlRef control, CGImageRef image)
{
    return WithView(control, [&](View& view) { view.setImage(image); });
}

MenuRef GetControlMenu(ControlRef control)
{
    // Popup and bevel buttons are created with a menu; a control without one gives null.
    return Ask<Control>(control, [](Control& self) { return self.menu() ? self.menu()->ref() : nullptr; });
}

OSStatus SetControlAction(ControlRef control, ControlAction action)
{
    // An empty action switches the callback off, as track tests it before calling.
    return With<Control>(control, [&](Control& self) { self.action = std::move(action); });
}

OSStatus SetControlIncrement(ControlRef control, SInt32 increment)
{
    return With<Control>(control, [&](Control& self) { self.increment = increment; });
}

SInt32 GetControlIncrement(ControlRef control)
{
    return Ask<Control>(control, &Control::increment);
}

OSStatus SetKeyboardFocus(ControlRef control)
{
    return With<Control>(control, [](Control& self) {
        // Visible, enabled and active must hold for the control and its ancestors alike; otherwise
        // the focus stays where it is.
        if (!self.takesInput())
            return paramErr;
        self.view().takeFocus();
        return noErr;
    });
}

OSStatus InvalidateControl(ControlRef control)
{
    return WithView(control, [](View& view) { view.invalidate(); });
}

CGContextRef GetControlDrawingContext(ControlRef control)
{
    return Ask<Control>(control, &Control::drawingContext);
}

CGRect GetControlArea(ControlRef control)
{
    // The area is in the control's own coordinates, so its origin is 0, 0 wherever the control
    // sits: 80 by 22 at 10, 20 gives 0, 0, 80, 22.
    const Rect bounds = GetControlBounds(control);
    return {0, 0, static_cast<double>(bounds.width()), static_cast<double>(bounds.height())};
}

OSStatus SetControlIntegerProperty(ControlRef control, ControlPropertyKey key, SInt32 value)
{
    return SetProperty(control, key, value);
}

OSStatus SetControlTextProperty(ControlRef control, ControlPropertyKey key, std::string_view value)
{
    // The explicit string copies the characters, which the caller's view need not keep alive, and
    // selects the text alternative of the variant.
    return SetProperty(control, key, std::string(value));
}

OSStatus SetControlPointerProperty(ControlRef control, ControlPropertyKey key, const void* value)
{
    // Only the address is kept, and what it points to stays the caller's to manage. The cast is
    // needed because the variant holds a plain void pointer.
    return SetProperty(control, key, const_cast<void*>(value));
}

std::optional<SInt32> GetControlIntegerProperty(ControlRef control, ControlPropertyKey key)
{
    return GetProperty<SInt32>(control, key);
}

std::optional<std::string> GetControlTextProperty(ControlRef control, ControlPropertyKey key)
{
    return GetProperty<std::string>(control, key);
}

void* GetControlPointerProperty(ControlRef control, ControlPropertyKey key)
{
    // A key that was never set, a value of another type and a stored null all come back as null.
    return GetProperty<void*>(control, key).value_or(nullptr);
}

OSStatus RemoveControlProperty(ControlRef control, ControlPropertyKey key)
{
    // Removing a key that isn't there counts as success.
    return With<Control>(control, [&](Control& self) { self.properties.erase({key.creator, key.tag}); });
}

QWidget* GetControlWidget(ControlRef control)
{
    return AskView(control, &View::widget);
}
