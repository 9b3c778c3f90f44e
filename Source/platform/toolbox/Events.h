// Events and their handlers.
//
// A target has a stack of handlers, last installed first. eventNotHandledErr passes an event on: from a menu to the
// menu or control that owns it, then through the control's parents to the window. A handler may remove itself, or
// dispose its target, while it runs. Setting a value from code sends no event.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/graphics/CGContext.h"
#include "platform/toolbox/Handles.h"

constexpr OSStatus eventNotHandledErr = -9874;

struct EventType {
    FourCharCode eventClass = 0;
    UInt32 kind = 0;

    bool operator==(const EventType&) const = default;
};

// A click sends the hit and then, unless that was consumed, the control's command. A pop-up takes the chosen item's
// value, sends the item's command and then the hit; when the command is consumed there is no hit, and the old value
// comes back unless the handler set one.
constexpr EventType kEventControlHit{'cntl', 1};
constexpr EventType kEventCommandProcess{'cmds', 1};

// These reach the control's own handlers only.
constexpr EventType kEventControlDraw{'cntl', 4};               // to panes; see GetControlDrawingContext
constexpr EventType kEventControlSetFocusPart{'cntl', 7};       // a field gains or loses the focus
constexpr EventType kEventComboBoxListItemSelected{'hicb', 1};  // the text has been replaced
constexpr EventType kEventSearchFieldCancelClicked{'srfd', 1};  // unless consumed, the text is cleared

// Typed, pasted or composed text, or an editing key, on its way into a field. The field's own behaviour is the bottom
// of its stack: CallNextEventHandler has edited the text when it returns. Return in a field of one line is an editing
// key; unless a handler consumes it, it clicks the default button.
constexpr EventType kEventTextInputUnicodeForKeyEvent{'text', 2};

constexpr EventType kEventWindowBoundsChanged{'wind', 27};  // the user resized the window

// The text of the editing keys that handlers tell apart.
constexpr char kReturnKeyText[] = "\r";

constexpr FourCharCode kHICommandOK = 'ok  ';
constexpr FourCharCode kHICommandCancel = 'not!';
constexpr FourCharCode kHICommandHelp = 'help';

struct HICommand {
    FourCharCode commandID = 0;
    MenuRef menu = nullptr;  // NULL when a control sent the command
    MenuItemIndex menuItem = 0;
};

// Each type of event fills the fields that concern it.
struct Event {
    EventType type;
    ControlRef control = nullptr;  // the control that the event is about
    HICommand command = {};

    std::string text = {};      // what would replace the selection; a line break is "\n"
    bool isEditingKey = false;  // the key inserts nothing: it deletes, moves, cuts or undoes

    bool gainsFocus = false;

    Rect previousBounds = {};
    Rect currentBounds = {};

    class EventDispatch* dispatch = nullptr;  // the layer's own
};

class EventTargetRef {
public:
    EventTargetRef(WindowRef window) : handle(window) {}
    EventTargetRef(ControlRef control) : handle(control) {}
    EventTargetRef(MenuRef menu) : handle(menu) {}

    const void* handle;
};

using EventHandler = std::function<OSStatus(const Event&)>;
using EventHandlerRef = struct OpaqueEventHandler*;

// The handler lives until it is removed or its target is disposed. NULL when there is no such target.
EventHandlerRef InstallEventHandler(EventTargetRef target, std::initializer_list<EventType> types,
                                    EventHandler handler);
OSStatus RemoveEventHandler(EventHandlerRef handler);

// The first answer other than eventNotHandledErr.
OSStatus SendEventToEventTarget(Event event, EventTargetRef target);

// Runs the rest of the chain now. It does not run again, whatever the calling handler answers.
OSStatus CallNextEventHandler(const Event& event);
