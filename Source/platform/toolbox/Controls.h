// What all controls have in common: a place in a window, a state, a value, a text and properties.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/CGContext.h"
#include "platform/toolbox/Handles.h"

enum class ControlKind {
    UserPane,  // holds other controls, or is drawn by a handler
    GroupBox,
    Separator,
    Tabs,        // value: the tab, from 1
    RadioGroup,  // value: the position of the radio button inside it that is on; hits name the group
    StaticText,
    ImageView,
    ChasingArrows,  // shows that something is going on
    PushButton,
    HelpButton,
    BevelButton,  // shows an image; a click opens its menu, when that has items
    CheckBox,     // value: 0 or 1
    RadioButton,  // value: 0 or 1; outside a group, a click switches it on and no other off
    PopupButton,  // value: the item of its menu
    EditText,
    PasswordText,
    MultilineText,
    ComboBox,
    SearchField,
    LittleArrows,  // a click only calls the action, which changes the value
    Slider,
    Clock,        // value: seconds since midnight
    CustomView,   // TView.h
    DataBrowser,  // DataBrowser.h
};

// Visible, enabled and active. Bounds are always relative to the parent. NULL when there is no such parent.
ControlRef CreateControl(ControlRef parent, ControlKind kind, Rect bounds);
// With the controls inside it.
void DisposeControl(ControlRef control);
bool IsValidControlHandle(ControlRef control);
std::optional<ControlKind> GetControlKind(ControlRef control);

// Moves the control, also from another window, to the top of `parent`. It keeps its bounds.
OSStatus EmbedControl(ControlRef control, ControlRef parent);
ControlRef GetSuperControl(ControlRef control);
// In the order of embedding, which is also the tab order.
std::vector<ControlRef> GetSubControls(ControlRef control);
WindowRef GetControlOwner(ControlRef control);

OSStatus SetControlID(ControlRef control, ControlID id);
ControlID GetControlID(ControlRef control);
// The first control of that ID that is `root` or lies inside it.
ControlRef FindControlByID(ControlRef root, ControlID id);

OSStatus SetControlCommandID(ControlRef control, FourCharCode command);
FourCharCode GetControlCommandID(ControlRef control);

OSStatus SetControlBounds(ControlRef control, Rect bounds);
Rect GetControlBounds(ControlRef control);
// The size that the content asks for, at the control's top left.
Rect GetBestControlRect(ControlRef control);

// Three separate states. A control is in one only while all its parents are; one that is not active takes no input.
OSStatus SetControlVisible(ControlRef control, bool visible);
OSStatus SetControlEnabled(ControlRef control, bool enabled);
OSStatus ActivateControl(ControlRef control);
OSStatus DeactivateControl(ControlRef control);
bool IsControlVisible(ControlRef control);
bool IsControlEnabled(ControlRef control);
bool IsControlActive(ControlRef control);

// The value is kept between the minimum and the maximum.
OSStatus SetControlValue(ControlRef control, SInt32 value);
OSStatus SetControlMinimum(ControlRef control, SInt32 minimum);
OSStatus SetControlMaximum(ControlRef control, SInt32 maximum);
SInt32 GetControlValue(ControlRef control);
SInt32 GetControlMinimum(ControlRef control);
SInt32 GetControlMaximum(ControlRef control);

// The title of a button or a box, the content of a static text or a field, or the item that a pop-up shows.
OSStatus SetControlText(ControlRef control, std::string_view text);
std::string GetControlText(ControlRef control);

enum class TextAlignment { Left, Center, Right };

// What is not given stays as it is.
struct ControlFontStyle {
    std::optional<double> points = {};
    std::optional<bool> bold = {};
    std::optional<RGBColor> color = {};
    std::optional<TextAlignment> alignment = {};  // of a static text or a field of one line
};
constexpr double kSmallSystemFontPoints = 8.25;

OSStatus SetControlFontStyle(ControlRef control, const ControlFontStyle& style);
OSStatus SetControlHelpTag(ControlRef control, std::string_view text);
// Of a bevel button or an image view.
OSStatus SetControlImage(ControlRef control, CGImageRef image);
// Of a pop-up or a bevel button, which owns it.
MenuRef GetControlMenu(ControlRef control);
// Adds a tab after the last one.
OSStatus AppendTab(ControlRef tabs, std::string_view title);

using ControlPartCode = SInt16;
constexpr ControlPartCode kControlNoPart = 0;
constexpr ControlPartCode kControlUpButtonPart = 20;
constexpr ControlPartCode kControlDownButtonPart = 21;
constexpr ControlPartCode kControlIndicatorPart = 129;

// Called while little arrows are held or a slider moves, each time before the hit.
using ControlAction = std::function<void(ControlRef, ControlPartCode)>;
OSStatus SetControlAction(ControlRef control, ControlAction action);
// The step of little arrows; 1 at first.
OSStatus SetControlIncrement(ControlRef control, SInt32 increment);
SInt32 GetControlIncrement(ControlRef control);

// A window that is not shown yet remembers the wish.
OSStatus SetKeyboardFocus(ControlRef control);
OSStatus ClearKeyboardFocus(WindowRef window);
ControlRef GetKeyboardFocus(WindowRef window);

// The control, with those inside it, is drawn again soon.
OSStatus InvalidateControl(ControlRef control);
// NULL except while a pane handles kEventControlDraw.
CGContextRef GetControlDrawingContext(ControlRef control);
// All of the control, in the coordinates of that context.
CGRect GetControlArea(ControlRef control);

// Anyone may hang a number, a text or a borrowed pointer on a control. One of another type reads as absent.
struct ControlPropertyKey {
    FourCharCode creator;
    FourCharCode tag;
};

OSStatus SetControlIntegerProperty(ControlRef control, ControlPropertyKey key, SInt32 value);
OSStatus SetControlTextProperty(ControlRef control, ControlPropertyKey key, std::string_view value);
OSStatus SetControlPointerProperty(ControlRef control, ControlPropertyKey key, const void* value);
std::optional<SInt32> GetControlIntegerProperty(ControlRef control, ControlPropertyKey key);
std::optional<std::string> GetControlTextProperty(ControlRef control, ControlPropertyKey key);
void* GetControlPointerProperty(ControlRef control, ControlPropertyKey key);
OSStatus RemoveControlProperty(ControlRef control, ControlPropertyKey key);
