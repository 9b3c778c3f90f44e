#include "platform/system/MessagePort.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

struct MessagePort::Queue {
    using Reply = std::optional<std::any>;

    struct Message {
        SInt32 id;
        std::any data;
        std::shared_ptr<Reply> reply;  // NULL when nobody waits for one
    };

    void add(Message message)
    {
        const std::scoped_lock lock(mutex);
        messages.push_back(std::move(message));
        changed.notify_all();
        if (wakeUp >= 0)
            eventfd_write(wakeUp, 1);
    }

    void serveFirst()
    {
        std::unique_lock lock(mutex);
        Message message = std::move(messages.front());
        messages.pop_front();

        // A handler may run a modal loop, in which the next message is served, and may end the port.
        lock.unlock();
        std::any answer = Handler(handler)(message.id, std::move(message.data));
        lock.lock();

        if (message.reply) {
            *message.reply = std::move(answer);
            changed.notify_all();
        }
    }

    Handler handler;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Message> messages;

    int wakeUp = -1;  // counts the messages for the event loop
    std::unique_ptr<QSocketNotifier> notifier;
};

MessagePort::MessagePort(Handler handler) : queue(std::make_shared<Queue>())
{
    queue->handler = std::move(handler);
}

MessagePort::~MessagePort()
{
    queue->notifier.reset();
    if (queue->wakeUp >= 0)
        close(queue->wakeUp);
}

OSStatus MessagePort::serveInEventLoop()
{
    const std::scoped_lock lock(queue->mutex);
    queue->wakeUp = eventfd(static_cast<unsigned>(queue->messages.size()), EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);
    if (queue->wakeUp < 0)
        return memFullErr;

    queue->notifier = std::make_unique<QSocketNotifier>(queue->wakeUp, QSocketNotifier::Read);
    QObject::connect(queue->notifier.get(), &QSocketNotifier::activated, [this] {
        const std::shared_ptr<Queue> held = queue;
        if (eventfd_t one = 0; eventfd_read(held->wakeUp, &one) == 0)
            held->serveFirst();
    });
    return noErr;
}

void MessagePort::serve(std::stop_token stop)
{
    const auto waitForMessage = [&] {
        std::unique_lock lock(queue->mutex);
        return queue->changed.wait(lock, stop, [&] { return !queue->messages.empty(); });
    };
    while (waitForMessage() && !stop.stop_requested())
        queue->serveFirst();
}

void MessagePort::send(SInt32 messageID, std::any data)
{
    queue->add({messageID, std::move(data), nullptr});
}

std::any MessagePort::request(SInt32 messageID, std::stop_token stop)
{
    const auto reply = std::make_shared<Queue::Reply>();
    queue->add({messageID, {}, reply});

    std::unique_lock lock(queue->mutex);
    return queue->changed.wait(lock, stop, [&] { return reply->has_value(); }) ? std::move(**reply) : std::any();
}
