/*
 * Queues one task for each line of the steps and works them off from a single-shot timer, which
 * keeps firing inside the modal loops that the tasks open. A turn of the timer does at most one
 * task, and a task may put follow-ups at the head of the queue. The first refusal is kept and
 * empties the queue. From then on, as when the steps run out, turns cancel the front window until
 * `openWindows` returns.
 */
#include "driver/Run.h"

#include <QCoreApplication>
#include <QThread>

#include <sstream>

#include "driver/Refusal.h"
#include "driver/Steps.h"
#include "driver/actions/Actions.h"
#include "platform/toolbox/Application.h"

using namespace std::chrono_literals;

namespace {

// Windows appear, are activated and go away in the turns of the event loop after the one that caused it.
constexpr int kIdleTurnsBetweenSteps = 2;
constexpr auto kPatience = 5s;
constexpr auto kRetryInterval = 10ms;

}  // namespace

Run::Run(std::string_view steps, const Stage& stage) : stage(stage)
{
    std::istringstream lines{std::string(steps)};
    int number = 0;
    // Empty lines are queued too, so that the numbers in failures match the lines of the text.
    for (std::string text; std::getline(lines, text);)
        queue.push_back({++number, [this, text] { DoStep(*this, text); }});

    SetHelpViewer([this](const std::string& url) { lastHelpPage = url; });
    SetBeeper([this] { ++beeps; });
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { turn(); });
}

Run::~Run()
{
    SetHelpViewer({});
    SetBeeper({});
}

std::optional<StepFailure> Run::perform(const std::function<void()>& openWindows)
{
    timer.start(0);
    openWindows();
    // Expectations may follow the step that closed the last window.
    while (!queue.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.stop();
    return failure;
}

void Run::next(Task task)
{
    // Filed under the present line, so that a refusal in a follow-up is reported for the step it
    // belongs to.
    queue.push_front({line, std::move(task)});
}

void Run::eventually(Task expectation)
{
    retry(std::move(expectation), std::chrono::steady_clock::now() + kPatience);
}

void Run::retry(Task expectation, std::chrono::steady_clock::time_point deadline)
{
    try {
        expectation();
    } catch (const Refusal&) {
        if (std::chrono::steady_clock::now() >= deadline)
            throw;
        // The pause replaces the zero timer that turn() armed, so other events are handled between
        // two tries.
        next([=, this] { retry(expectation, deadline); });
        pause(kRetryInterval);
    }
}

void Run::turn()
{
    // Armed first, because the task may enter a modal loop, from which only later tasks lead out.
    timer.start(0);
    // At the level where the innermost unfinished task began, that task is merely letting events
    // through, so the queue waits. If it began at level 1 and opened a dialog, the dialog's loop
    // runs at level 2 and the next step may go ahead.
    const int level = QThread::currentThread()->loopLevel();
    if (!busyLoopLevels.empty() && busyLoopLevels.back() == level)
        return;
    if (idleTurns++ < kIdleTurnsBetweenSteps)
        return;

    if (queue.empty())
        next(CancelFrontWindow);
    const Entry entry = std::move(queue.front());
    // Taken off before it runs, because the task may push to the queue or clear it.
    queue.pop_front();

    idleTurns = 0;
    busyLoopLevels.push_back(level);
    attempt(entry);
    busyLoopLevels.pop_back();
    // Turns counted in loops inside the task do not count for this one.
    idleTurns = 0;
}

void Run::attempt(const Entry& entry)
{
    line = entry.line;
    try {
        entry.task();
    } catch (const Refusal& refusal) {
        if (!failure)
            failure = {entry.line, refusal.what()};
        queue.clear();
    }
}

std::optional<StepFailure> DriveWindows(std::string_view steps, const Stage& stage,
                                        const std::function<void()>& openWindows)
{
    return Run(steps, stage).perform(openWindows);
}
