// A port of this machine that misbehaves in one chosen way.
#pragma once

#include <string>
#include <thread>

class LoopbackPrinter {
public:
    enum class Manner {
        Refuses,
        NeverAnswers,
        AnswersAndWaits,  // with the connection left open
        AnswersAndHangsUp,
    };

    explicit LoopbackPrinter(Manner manner, std::string answer = {});
    LoopbackPrinter(const LoopbackPrinter&) = delete;
    ~LoopbackPrinter();

    int port() const { return ownPort; }
    std::string uri() const { return "ipp://127.0.0.1:" + std::to_string(ownPort) + "/ipp/print"; }

private:
    void serve(Manner manner, const std::string& answer) const;

    const int listener;
    int ownPort = 0;
    std::thread server;
};
