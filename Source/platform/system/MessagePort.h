// A queue of messages that any thread may send to, and that one thread serves in their order.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stop_token>

#include "platform/Types.h"

class MessagePort {
public:
    // The data now belongs to the handler. Its answer is the reply to a request.
    using Handler = std::function<std::any(SInt32 messageID, std::any data)>;

    explicit MessagePort(Handler handler);
    MessagePort(const MessagePort&) = delete;
    MessagePort& operator=(const MessagePort&) = delete;
    // Drops the messages that still wait. No other thread may be using the port.
    ~MessagePort();

    // On the main thread: from now on its event loops, modal ones too, serve the port.
    OSStatus serveInEventLoop();
    // On any other thread: returns when it is told to stop.
    void serve(std::stop_token stop);

    void send(SInt32 messageID, std::any data = {});
    // Waits for the reply, which is empty when the caller was told to stop first.
    std::any request(SInt32 messageID, std::stop_token stop);

private:
    struct Queue;
    std::shared_ptr<Queue> queue;
};
