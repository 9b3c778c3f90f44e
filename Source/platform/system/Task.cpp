/*
 * Waits that a stop request can cut short: a plain delay, and a host look-up whose blocking call
 * runs on a detached thread. Both sleep on a condition variable that also watches the stop token.
 */
#include "platform/system/Task.h"

#include <netdb.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace {

std::vector<std::string> AskResolver(const std::string& name, int flags)
{
    addrinfo hints{};
    hints.ai_flags = flags;
    // Without a socket type, the same address could come back once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0)
        return {};

    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text);
    }
    freeaddrinfo(found);
    return addresses;
}

// Owned jointly by the waiting caller and the detached thread, so it lasts until the later of them
// is done.
struct LookUp {
    std::mutex mutex;
    std::condition_variable_any ended;
    std::optional<std::vector<std::string>> addresses;
};

}  // namespace

bool MPDelay(std::chrono::milliseconds duration, std::stop_token stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wake-up cannot shorten the delay.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

std::vector<std::string> LookUpHost(const std::string& name, std::stop_token stop)
{
    if (auto numeric = AskResolver(name, AI_NUMERICHOST); !numeric.empty())
        return numeric;

    // The resolver cannot be interrupted, so it gets a thread that can be left behind. That runs no bundle's code.
    const auto lookUp = std::make_shared<LookUp>();
    std::thread([name, lookUp] {
        auto addresses = AskResolver(name, 0);
        const std::scoped_lock lock(lookUp->mutex);
        lookUp->addresses = std::move(addresses);
        lookUp->ended.notify_all();
    }).detach();

    std::unique_lock lock(lookUp->mutex);
    // False only if the stop came before the answer; addresses already stored are returned even
    // after a stop request.
    if (!lookUp->ended.wait(lock, stop, [&] { return lookUp->addresses.has_value(); }))
        return {};
    return *lookUp->addresses;
}
