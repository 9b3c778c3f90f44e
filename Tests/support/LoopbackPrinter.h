// A port of this machine that misbehaves in one chosen way.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class LoopbackPrinter {
public:
    enum class Manner {
        Refuses,
        NeverAnswers,
        AnswersAndWaits,  // with the connection left open
        AnswersAndHangsUp,
        // and then sends chunks of an HTTP body for as long as it is read, or for half a minute
        AnswersAndGoesOnChunking,
    };

    explicit LoopbackPrinter(Manner manner, std::string answer = {});
    LoopbackPrinter(const LoopbackPrinter&) = delete;
    ~LoopbackPrinter();

    int port() const { return ownPort; }
    std::string uri() const { return "ipp://127.0.0.1:" + std::to_string(ownPort) + "/ipp/print"; }

private:
    void serve(Manner manner, const std::string& answer) const;
    void chunk(int connection) const;

    const int listener;
    std::atomic<bool> isEnding = false;
    int ownPort = 0;
    std::thread server;
};
