// One run of a list of steps: when each is done, and what has been recorded on the way.
#pragma once

#include <QTimer>

#include <chrono>
#include <deque>
#include <vector>

#include "driver/Driver.h"

class Run {
public:
    using Task = std::function<void()>;

    Run(std::string_view steps, const Stage& stage);
    ~Run();

    std::optional<StepFailure> perform(const std::function<void()>& openWindows);

    // Puts `task` before the next step, as a part of the present one. An event may not return before later steps have
    // closed a dialog, so call this before sending any.
    void next(Task task);
    void pause(std::chrono::milliseconds time) { timer.start(time); }
    // Tries `expectation` again and again until it does not refuse, or patience runs out.
    void eventually(Task expectation);

    const Stage stage;
    std::string lastHelpPage;
    int beeps = 0;

private:
    struct Entry {
        int line;
        Task task;
    };

    void turn();
    void attempt(const Entry& entry);
    void retry(Task expectation, std::chrono::steady_clock::time_point deadline);

    std::deque<Entry> queue;
    std::vector<int> busyLoopLevels;  // of the tasks that have not returned, the innermost last
    int line = 0;
    int idleTurns = 0;
    std::optional<StepFailure> failure;
    QTimer timer;
};
