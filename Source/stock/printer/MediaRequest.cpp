#include "stock/printer/MediaRequest.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "platform/system/Task.h"
#include "stock/printer/MediaCollection.h"

namespace {

using Connection = std::unique_ptr<http_t, decltype([](http_t* http) { httpClose(http); })>;
using Message = std::unique_ptr<ipp_t, decltype([](ipp_t* ipp) { ippDelete(ipp); })>;
using Clock = std::chrono::steady_clock;

constexpr int kConnectMilliseconds = 30'000;
constexpr std::chrono::seconds kLongestReply{60};
constexpr double kSecondsBetweenStopChecks = 0.05;

// libcups reads a collection by calling itself, on the task's stack, and frees it the same way, so a reply is bounded
// before libcups parses it. A printer's media database holds some hundreds of media of some hundred bytes each, and
// nests two deep (a medium, its size): these leave room for ten times as many media, a hundred times the bytes, and
// eight times the depth. A list of a hundred thousand media would hold the dialog up for seconds.
constexpr size_t kLargestReply = size_t{16} << 20;
constexpr size_t kMostMedia = 10'000;
constexpr int kDeepestCollections = 16;
// "100 Continue" and the like, before the answer itself.
constexpr int kMostInterimAnswers = 8;

// libcups takes the name and the port apart, and an IPv6 address without its brackets.
Connection Connect(const std::string& host, std::stop_token stop, std::string* reason)
{
    char scheme[HTTP_MAX_VALUE], user[HTTP_MAX_VALUE], name[HTTP_MAX_HOST], resource[HTTP_MAX_URI];
    int port = 0;
    // A scheme that libcups does not know, so that it assumes no port.
    if (httpSeparateURI(HTTP_URI_CODING_MOST, ("printer://" + host).c_str(), scheme, sizeof scheme, user, sizeof user,
                        name, sizeof name, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK) {
        *reason = "Invalid address";
        return nullptr;
    }
    if (port == 0)
        port = ippPort();

    int isCancelled = 0;
    const std::stop_callback cancel(stop, [&] { std::atomic_ref<int>{isCancelled}.store(1); });
    *reason = "Unknown host";
    for (const std::string& numeric : LookUpHost(name, stop)) {
        http_addrlist_t* address = httpAddrGetList(numeric.c_str(), AF_UNSPEC, std::to_string(port).c_str());
        Connection connection(
            httpConnect2(name, port, address, AF_UNSPEC, cupsEncryption(), true, kConnectMilliseconds, &isCancelled));
        httpAddrFreeList(address);
        if (connection)
            return connection;
        // errno is that of libcups's tidying up by now.
        *reason = cupsLastErrorString() ? cupsLastErrorString() : "No connection";
    }
    return nullptr;
}

// Ends every wait of a connection when the task is told to stop, or when the printer has had its time.
class Patience {
public:
    Patience(http_t* connection, std::stop_token token)
        : stop(token), socket(fcntl(httpGetFd(connection), F_DUPFD_CLOEXEC, 0))
    {
        hangUp.emplace(stop, [this] { shutdown(socket, SHUT_RDWR); });
        httpSetTimeout(connection, kSecondsBetweenStopChecks, lasts, this);
    }
    Patience(const Patience&) = delete;
    Patience& operator=(const Patience&) = delete;
    ~Patience()
    {
        hangUp.reset();
        close(socket);
    }

private:
    static int lasts(http_t*, void* self)
    {
        const auto& patience = *static_cast<Patience*>(self);
        return !patience.stop.stop_requested() && Clock::now() < patience.end;
    }

    const std::stop_token stop;
    const Clock::time_point end = Clock::now() + kLongestReply;
    const int socket;  // a duplicate, since libcups may close its own at any time
    std::optional<std::stop_callback<std::function<void()>>> hangUp;
};

Message MediaDatabaseRequest(const std::string& host)
{
    Message request(ippNew());
    ippSetOperation(request.get(), IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippSetRequestId(request.get(), 1);

    const auto add = [&](ipp_tag_t syntax, const char* name, const std::string& value) {
        ippAddString(request.get(), IPP_TAG_OPERATION, syntax, name, nullptr, value.c_str());
    };
    add(IPP_TAG_CHARSET, "attributes-charset", "utf-8");
    add(IPP_TAG_LANGUAGE, "attributes-natural-language", "en");
    add(IPP_TAG_URI, "printer-uri", "http://" + host);
    add(IPP_TAG_MIMETYPE, "document-format", "application/octet-stream");
    add(IPP_TAG_KEYWORD, "requested-attributes", "media-col-database");
    return request;
}

UInt32 BigEndian(std::string_view bytes)
{
    UInt32 number = 0;
    for (const char byte : bytes)
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// Whether an IPP message holds no more than the most media, as collections outside any other, nested no deeper than the
// bound. It is stepped through as libcups reads it: after 8 bytes of version, status and request ID, a tag below 0x10
// starts a group, 0x03 ends them all, and any other is an attribute's, with a name and a value, each behind its length
// in 2 bytes. A message cut short is left for libcups to refuse. The extension tag is refused here, since libcups
// versions disagree on the bytes that follow it.
bool IsWithinBounds(std::string_view message)
{
    constexpr size_t kHeaderSize = 8;
    if (message.size() < kHeaderSize)
        return true;
    message.remove_prefix(kHeaderSize);
    const auto skipLengthAndBytes = [&] {
        const size_t length = message.size() < 2 ? 0 : BigEndian(message.substr(0, 2));
        message.remove_prefix(std::min(message.size(), 2 + length));
    };
    int depth = 0;
    size_t outermost = 0;
    while (!message.empty()) {
        const auto tag = static_cast<ipp_tag_t>(static_cast<unsigned char>(message.front()));
        message.remove_prefix(1);
        if (tag == IPP_TAG_END)
            return true;
        if (tag == IPP_TAG_EXTENSION)
            return false;
        if (tag < IPP_TAG_UNSUPPORTED_VALUE)
            continue;
        skipLengthAndBytes();  // the name
        skipLengthAndBytes();  // the value
        if (tag == IPP_TAG_BEGIN_COLLECTION &&
            (++depth > kDeepestCollections || (depth == 1 && ++outermost > kMostMedia)))
            return false;
        if (tag == IPP_TAG_END_COLLECTION && --depth < 0)
            return false;
    }
    return true;
}

// Nothing when the answer is not whole, or larger than any paper list, however it is sent.
std::optional<std::string> ReadBody(http_t* connection)
{
    std::string body;
    char block[64 * 1024];
    for (;;) {
        const ssize_t count = httpRead2(connection, block, sizeof block);
        if (count == 0)
            return body;
        if (count < 0 || body.size() + static_cast<size_t>(count) > kLargestReply)
            return std::nullopt;
        body.append(block, count);
    }
}

Message Parse(std::string_view message)
{
    if (!IsWithinBounds(message))
        return nullptr;
    const auto readOn = [](void* rest, ipp_uchar_t* buffer, size_t size) -> ssize_t {
        auto& unread = *static_cast<std::string_view*>(rest);
        const size_t count = std::min(size, unread.size());
        std::memcpy(buffer, unread.data(), count);
        unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    };
    Message reply(ippNew());
    for (ipp_state_t state; (state = ippReadIO(&message, readOn, 1, nullptr, reply.get())) != IPP_STATE_DATA;) {
        if (state == IPP_STATE_ERROR)
            return nullptr;
    }
    return reply;
}

// As cupsGetResponse, but what libcups parses is read whole first, and bounded.
Message TakeReply(http_t* connection)
{
    if (httpGetState(connection) != HTTP_STATE_POST_RECV && httpGetState(connection) != HTTP_STATE_POST_SEND)
        return nullptr;
    http_status_t status = HTTP_STATUS_CONTINUE;
    for (int interim = 0; status == HTTP_STATUS_CONTINUE && interim <= kMostInterimAnswers; ++interim)
        status = httpUpdate(connection);
    if (status == HTTP_STATUS_OK) {
        const auto body = ReadBody(connection);
        return body ? Parse(*body) : nullptr;
    }
    // The connection is asked again once it is encrypted.
    if (status == HTTP_STATUS_UPGRADE_REQUIRED && httpReconnect2(connection, kConnectMilliseconds, nullptr) == 0)
        httpEncryption(connection, HTTP_ENCRYPTION_REQUIRED);
    return nullptr;
}

// Not cupsDoRequest, which asks again for as long as a printer answers with a redirection.
Message Ask(http_t* connection, ipp_t* request)
{
    const http_status_t status = cupsSendRequest(connection, request, "/", ippLength(request));
    if (status != HTTP_STATUS_CONTINUE && status != HTTP_STATUS_OK)
        return nullptr;
    return TakeReply(connection);
}

Message Exchange(http_t* connection, ipp_t* request, std::stop_token stop)
{
    const Patience patience(connection, stop);
    // Without this, libcups would ask for a password on the terminal. It holds for this thread only.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);

    Message reply = Ask(connection, request);
    if (!reply && httpIsEncrypted(connection) && !stop.stop_requested())
        reply = Ask(connection, request);  // the first answer may have been a demand to encrypt
    httpSetTimeout(connection, kSecondsBetweenStopChecks, nullptr, nullptr);
    return reply;
}

}  // namespace

OSStatus RetrievePrinterStockLibrary(const std::string& host, std::vector<Stock>* stocks, std::stop_token stop)
{
    std::string reason;
    const Connection connection = Connect(host, stop, &reason);
    if (!connection) {
        if (!stop.stop_requested())
            std::fprintf(stderr, "Unable to connect to server: %s\n", reason.c_str());
        return kPrinterConnectionErr;
    }

    const Message reply = Exchange(connection.get(), MediaDatabaseRequest(host).get(), stop);
    if (!reply || ippGetStatusCode(reply.get()) >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return kPrinterReplyErr;
    *stocks = StocksFromReply(reply.get());
    return noErr;
}
