/*
 * Installs event handlers and records each one so that they can be removed together. The variants
 * wrap a plain action in a handler and all end in `install`.
 */
#include "services/ui/EventHandlers.h"

#include <utility>

void EventHandlers::install(EventTargetRef target, std::initializer_list<EventType> types, EventHandler handler)
{
    installations.push_back(InstallEventHandler(target, types, std::move(handler)));
}

void EventHandlers::observe(EventTargetRef target, std::initializer_list<EventType> types, std::function<void()> action)
{
    install(target, types, [action = std::move(action)](const Event&) {
        action();
        return eventNotHandledErr;
    });
}

void EventHandlers::onHit(ControlRef control, std::function<void()> action)
{
    observe(control, {kEventControlHit}, std::move(action));
}

void EventHandlers::onCommand(EventTargetRef target, FourCharCode command, std::function<void()> action)
{
    install(target, {kEventCommandProcess}, [command, action = std::move(action)](const Event& event) {
        if (event.command.commandID == command)
            action();
        return eventNotHandledErr;
    });
}

void EventHandlers::afterTyping(ControlRef field, std::function<void()> action)
{
    install(field, {kEventTextInputUnicodeForKeyEvent}, [action = std::move(action)](const Event& event) {
        // The field must take the key first, or the action would still see the old text.
        const OSStatus status = CallNextEventHandler(event);
        action();
        return status;
    });
}

void EventHandlers::removeAll()
{
    // The list is emptied before the first removal, so a second call, such as the destructor's,
    // finds nothing to remove.
    for (const EventHandlerRef installation : std::exchange(installations, {}))
        RemoveEventHandler(installation);
}
