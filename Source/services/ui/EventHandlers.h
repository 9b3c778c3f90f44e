// The owner of event handler installations.
#pragma once

#include <functional>
#include <vector>

#include "platform/toolbox/Events.h"

// Removes its handlers when it goes, so they may refer to whatever lives as long as it does.
class EventHandlers {
public:
    EventHandlers() = default;
    EventHandlers(const EventHandlers&) = delete;
    EventHandlers& operator=(const EventHandlers&) = delete;
    ~EventHandlers() { removeAll(); }

    void install(EventTargetRef target, std::initializer_list<EventType> types, EventHandler handler);

    template <class Context>
    void install(EventTargetRef target, std::initializer_list<EventType> types,
                 OSStatus (*handler)(const Event&, Context&), Context& context)
    {
        install(target, types, [handler, &context](const Event& event) { return handler(event, context); });
    }

    // These three act and then pass the event on.
    void observe(EventTargetRef target, std::initializer_list<EventType> types, std::function<void()> action);
    void onHit(ControlRef control, std::function<void()> action);
    void onCommand(EventTargetRef target, FourCharCode command, std::function<void()> action);

    // Lets the field take the key, and then acts.
    void afterTyping(ControlRef field, std::function<void()> action);

    void removeAll();

private:
    std::vector<EventHandlerRef> installations;
};
