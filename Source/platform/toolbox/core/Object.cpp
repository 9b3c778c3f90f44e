/*
 * Keeps objects findable by handle and carries events through their handlers. The registry holds a
 * shared pointer to an object until it is unregistered. An event runs through the handlers of its
 * target, the newest first, then through the target's own handling, and moves on to the next
 * target while nobody handles it. The progress lives in one cursor that the event points to, so a
 * handler can run the rest of the chain itself and look at the result.
 */
#include "platform/toolbox/core/Object.h"

#include <algorithm>
#include <unordered_map>

namespace toolbox {

// Shared between the object's handler stack and the copies held by running dispatches. Clearing
// the target is what tells those copies to skip a removed handler.
struct Installation {
    EventHandlerRef handle;
    Object* target;  // NULL once removed
    std::vector<EventType> types;
    EventHandler handler;
};

namespace {

// Never destroyed: what is left at exit may hold code of a bundle that is gone.
auto& gObjects = *new std::unordered_map<const void*, std::shared_ptr<Object>>;
// Plain pointers: the object's handler stack owns the installations, so remove erases the entry
// here first.
auto& gInstallations = *new std::unordered_map<EventHandlerRef, Installation*>;

// Objects and handlers draw from the same counter, so no two share a number, and the first is 1,
// so none is null. The pointer is just a number and must not be dereferenced.
void* NewHandle()
{
    static std::uintptr_t last = 0;
    return reinterpret_cast<void*>(++last);
}

}  // namespace

}  // namespace toolbox

using namespace toolbox;

// How far one event has come. A handler that calls the next one and the sender move the same cursor.
class EventDispatch {
public:
    EventDispatch(Object& first, bool propagates) : propagates(propagates) { enter(&first); }

    OSStatus run(const Event& event)
    {
        // The copied pointer keeps the object alive while its code runs. A handler may call run
        // again on the same cursor; if it then returns eventNotHandledErr itself, the result found
        // further down stands.
        while (const auto current = target) {
            const OSStatus status = pending.empty() ? leave(*current, event) : callTopHandler(event);
            if (status != eventNotHandledErr) {
                result = status;
                target = nullptr;
            }
        }
        return result;
    }

private:
    void enter(Object* next)
    {
        target = next && !next->disposed ? next->shared_from_this() : nullptr;
        // A copy, so a handler installed while the event is under way doesn't see it at this
        // object.
        if (target)
            pending = target->handlers;
    }

    OSStatus callTopHandler(const Event& event)
    {
        // Taken off before the call, so a nested run continues with the handler below instead of
        // calling this one again.
        const auto installation = std::move(pending.back());
        pending.pop_back();
        const bool applies = installation->target && std::ranges::count(installation->types, event.type) > 0;
        return applies ? installation->handler(event) : eventNotHandledErr;
    }

    OSStatus leave(Object& current, const Event& event)
    {
        const OSStatus status = current.disposed ? eventNotHandledErr : current.handleAfterHandlers(event);
        // Asked again because the handling above may have disposed of the object, and then the
        // event goes no further.
        enter(propagates && !current.disposed ? current.nextTarget() : nullptr);
        return status;
    }

    const bool propagates;
    std::shared_ptr<Object> target;
    std::vector<std::shared_ptr<Installation>> pending;
    OSStatus result = eventNotHandledErr;
};

namespace toolbox {

namespace {

OSStatus Dispatch(Event& event, Object& target, bool propagates)
{
    EventDispatch dispatch(target, propagates);
    event.dispatch = &dispatch;
    const OSStatus status = dispatch.run(event);
    // The cursor is a local variable, so the event must not point to it any longer.
    event.dispatch = nullptr;
    return status;
}

}  // namespace

Object::Object() : ownHandle(NewHandle()) {}

void Object::Register(std::shared_ptr<Object> object)
{
    gObjects.emplace(object->ownHandle, std::move(object));
}

std::shared_ptr<Object> Object::FindAny(const void* handle)
{
    const auto found = gObjects.find(handle);
    return found == gObjects.end() ? nullptr : found->second;
}

void Object::unregister()
{
    // Set first, so that no event enters the object while its handlers are being removed.
    disposed = true;
    while (!handlers.empty())
        remove(*handlers.back());
    // extract takes the entry out before the object is released, so a destructor that comes back
    // to the registry finds it in order.
    gObjects.extract(ownHandle);
}

OSStatus Object::send(Event event)
{
    return Dispatch(event, *this, true);
}

OSStatus Object::sendToSelf(Event event)
{
    // The event stays with this object and doesn't go on to nextTarget.
    return Dispatch(event, *this, false);
}

EventHandlerRef Object::install(std::initializer_list<EventType> types, EventHandler handler)
{
    const auto installed = static_cast<EventHandlerRef>(NewHandle());
    handlers.push_back(std::make_shared<Installation>(Installation{installed, this, types, std::move(handler)}));
    gInstallations.emplace(installed, handlers.back().get());
    return installed;
}

void Object::remove(Installation& installation)
{
    gInstallations.erase(installation.handle);
    installation.target = nullptr;
    const auto place = std::ranges::find(handlers, &installation, [](const auto& each) { return each.get(); });
    // What the handler owns may call back into the toolbox as it goes, so it goes after the stack is in order.
    const auto removed = std::move(*place);
    handlers.erase(place);
}

}  // namespace toolbox

EventHandlerRef InstallEventHandler(EventTargetRef target, std::initializer_list<EventType> types, EventHandler handler)
{
    return Ask<Object>(target.handle, [&](Object& object) { return object.install(types, std::move(handler)); });
}

OSStatus RemoveEventHandler(EventHandlerRef handler)
{
    const auto found = gInstallations.find(handler);
    if (found == gInstallations.end())
        return paramErr;
    // The target can't be null here, since remove takes the entry out of the table before it
    // clears the target.
    found->second->target->remove(*found->second);
    return noErr;
}

OSStatus SendEventToEventTarget(Event event, EventTargetRef target)
{
    const auto object = Object::Find<Object>(target.handle);
    return object ? object->send(std::move(event)) : paramErr;
}

OSStatus CallNextEventHandler(const Event& event)
{
    // An event that is not being dispatched has no next handler and counts as not handled.
    return event.dispatch ? event.dispatch->run(event) : eventNotHandledErr;
}
