// Private to the layer: what stands behind a handle, and how an event travels.
#pragma once

#include <memory>
#include <vector>

#include "platform/toolbox/Events.h"

namespace toolbox {

struct Installation;

// A window, a control or a menu. The registry owns it until it is disposed; a call that is under way holds it longer.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    template <class Type, class... Arguments>
    static std::shared_ptr<Type> Create(Arguments&&... arguments)
    {
        auto object = std::make_shared<Type>(std::forward<Arguments>(arguments)...);
        Register(object);
        return object;
    }

    // NULL for a handle that is NULL, disposed or of another type.
    template <class Type>
    static std::shared_ptr<Type> Find(const void* handle)
    {
        return std::dynamic_pointer_cast<Type>(FindAny(handle));
    }

    bool isDisposed() const { return disposed; }

    // Through the whole chain, or only through this object's own stack.
    OSStatus send(Event event);
    OSStatus sendToSelf(Event event);

    EventHandlerRef install(std::initializer_list<EventType> types, EventHandler handler);
    void remove(Installation& installation);

protected:
    void* handle() const { return ownHandle; }

    // Ends the handle and the handlers.
    void unregister();

private:
    friend class ::EventDispatch;

    static void Register(std::shared_ptr<Object> object);
    static std::shared_ptr<Object> FindAny(const void* handle);

    // The bottom of the stack, and where an event goes from there.
    virtual OSStatus handleAfterHandlers(const Event&) { return eventNotHandledErr; }
    virtual Object* nextTarget() const { return nullptr; }

    void* const ownHandle;
    bool disposed = false;
    std::vector<std::shared_ptr<Installation>> handlers;
};

// The body of most calls: does `action` to the object behind the handle, or answers `Type::kInvalidStatus`.
template <class Type, class Action>
OSStatus With(const void* handle, Action action)
{
    const auto object = Object::Find<Type>(handle);
    if (!object)
        return Type::kInvalidStatus;
    if constexpr (std::is_void_v<decltype(action(*object))>) {
        action(*object);
        return noErr;
    } else {
        return action(*object);
    }
}

// The same for a question; the answer is zero or empty without an object.
template <class Type, class Question>
auto Ask(const void* handle, Question question)
{
    using Answer = std::decay_t<std::invoke_result_t<Question, Type&>>;
    const auto object = Object::Find<Type>(handle);
    return object ? Answer(std::invoke(question, *object)) : Answer();
}

}  // namespace toolbox
