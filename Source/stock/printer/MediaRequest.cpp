#include "stock/printer/MediaRequest.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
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

// Not cupsDoRequest, which asks again for as long as a printer answers with a redirection.
Message Ask(http_t* connection, ipp_t* request)
{
    const http_status_t status = cupsSendRequest(connection, request, "/", ippLength(request));
    if (status != HTTP_STATUS_CONTINUE && status != HTTP_STATUS_OK)
        return nullptr;
    return Message(cupsGetResponse(connection, "/"));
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
