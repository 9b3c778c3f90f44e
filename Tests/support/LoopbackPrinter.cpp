/*
 * Plays a printer on a loopback port that the kernel chooses. Two manners need no thread: a bound
 * port that does not listen refuses connections, and one that listens without accepting lets
 * clients connect and then wait. For the others a thread serves one connection at a time: it reads
 * the request, sends the canned answer, then waits, hangs up or goes on chunking.
 */
#include "support/LoopbackPrinter.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <vector>

namespace {

// Our request's last attribute, and the tag that ends it.
constexpr std::string_view kEndOfRequest = "media-col-database\3";

void ReadRequest(int connection)
{
    std::string request;
    char buffer[1024];
    // Stops at the end of the request, since waiting for more would block while the client waits
    // for its answer. A closed connection or an error also ends the loop.
    for (ssize_t count; !request.ends_with(kEndOfRequest) && (count = read(connection, buffer, sizeof buffer)) > 0;)
        request.append(buffer, count);
}

}  // namespace

LoopbackPrinter::LoopbackPrinter(Manner manner, std::string answer)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // sin_port is still 0 here, which asks for any free port; getsockname then fills in the one
    // that was given.
    if (bind(listener, general, size) != 0 || getsockname(listener, general, &size) != 0 ||
        (manner != Manner::Refuses && listen(listener, SOMAXCONN) != 0))
        throw std::system_error(errno, std::generic_category(), "loopback printer");
    ownPort = ntohs(address.sin_port);

    if (manner != Manner::Refuses && manner != Manner::NeverAnswers)
        server = std::thread(&LoopbackPrinter::serve, this, manner, std::move(answer));
}

LoopbackPrinter::~LoopbackPrinter()
{
    // The order matters: the flag ends chunk(), the shutdown wakes accept4, and the descriptor is
    // closed only after the thread that uses it has been joined.
    isEnding = true;
    shutdown(listener, SHUT_RDWR);
    if (server.joinable())
        server.join();
    close(listener);
}

void LoopbackPrinter::serve(Manner manner, const std::string& answer) const
{
    std::vector<int> connections;
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections.push_back(connection);
        ReadRequest(connection);
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (manner == Manner::AnswersAndGoesOnChunking)
            chunk(connection);
        if (manner == Manner::AnswersAndHangsUp)
            shutdown(connection, SHUT_RDWR);
    }
    for (const int connection : connections)
        close(connection);
}

void LoopbackPrinter::chunk(int connection) const
{
    constexpr auto kLongest = std::chrono::seconds(30);
    const timeval patience{.tv_sec = 1, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // The size is in hex: 10000 announces 65536 bytes. No chunk of size 0 is ever sent, so the
    // body has no proper end.
    const std::string piece = "10000\r\n" + std::string(0x10000, '\0') + "\r\n";
    const auto end = std::chrono::steady_clock::now() + kLongest;
    while (!isEnding && std::chrono::steady_clock::now() < end &&
           send(connection, piece.data(), piece.size(), MSG_NOSIGNAL) > 0) {
    }
}
