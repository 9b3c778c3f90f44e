/*
 * Runs the exchange with the printer on a thread of its own, so that the dialog does not wait for
 * it. Requests go to the task through taskPort, and ProcessClientRequest answers through mainPort,
 * whose handler is served by the main thread's event loop. That handler sets the status and the
 * list and then sends an event to a window. The task asks for the host and the status by message,
 * because params and the globals belong to the main thread.
 */
#include "stock/printer/MediaTask.h"

#include <system_error>

#include "platform/system/MessagePort.h"
#include "platform/system/Task.h"
#include "platform/toolbox/Windows.h"
#include "stock/printer/MediaRequest.h"

PrinterStockStatus gPrinterStockBiDiStatus = kPrinterStockIdle;
std::optional<std::vector<Stock>> gPrinterStockListParams;

namespace {

constexpr std::chrono::seconds kConfirmationDelay{2};
constexpr std::chrono::seconds kNoticeDuration{1};

// What the task's reports carry. The two threads share nothing else.
struct Report {
    WindowRef window;  // of the request; the task only hands it back
    std::optional<std::vector<Stock>> stocks = {};
};

// The task's side.

void Retrieve(WindowRef window, MessagePort& mainPort, std::stop_token stop)
{
    const std::any host = mainPort.request(kMessageGetHost, stop);
    if (!host.has_value())
        return;

    std::vector<Stock> stocks;
    if (RetrievePrinterStockLibrary(std::any_cast<std::string>(host), &stocks, stop) == noErr)
        mainPort.send(kMessageSucceeded, Report{window, std::move(stocks)});
    else
        mainPort.send(kMessageFailed, Report{window});
}

void RepeatResult(WindowRef window, MessagePort& mainPort, std::stop_token stop)
{
    // The report carries no stocks, so the list stays as it is and only the event is repeated. Any
    // status but a failure is repeated as a success.
    const std::any status = mainPort.request(kMessageGetStatus, stop);
    if (!status.has_value())
        return;
    const bool hasFailed = std::any_cast<PrinterStockStatus>(status) == kPrinterStockFailed;
    mainPort.send(hasFailed ? kMessageFailed : kMessageSucceeded, Report{window});
}

void ProcessClientRequest(SInt32 messageID, WindowRef window, MessagePort& mainPort, std::stop_token stop)
{
    switch (messageID) {
    case kMessageRetrieve:
        Retrieve(window, mainPort, stop);
        break;
    case kMessageRepeatResult:
        RepeatResult(window, mainPort, stop);
        break;
    case kMessageConfirmLater:
        // This success passes through TakeResult like a real one and sets the status to retrieved,
        // but it brings no list.
        if (MPDelay(kConfirmationDelay, stop))
            mainPort.send(kMessageSucceeded, Report{window});
        break;
    case kMessageEndNoticeLater:
        if (MPDelay(kNoticeDuration, stop))
            mainPort.send(kMessageNoticeDone, Report{window});
        break;
    }
}

// The main thread's side.

struct {
    std::string host;
    WindowRef window = nullptr;
} params;

void Announce(EventType type, WindowRef window)
{
    // The window is checked when the report arrives, since it may have closed while the task was
    // at work.
    SendEventToEventTarget({.type = type}, IsValidWindowPtr(window) ? window : params.window);
}

void TakeResult(PrinterStockStatus status, Report report)
{
    // The status and the list are set before the event goes out, so that its handlers find the new
    // ones. A failure has no stocks and leaves the last list in place.
    gPrinterStockBiDiStatus = status;
    if (report.stocks)
        gPrinterStockListParams = std::move(report.stocks);
    Announce(kEventPDEStockListChanged, report.window);
}

// What is returned answers the task's request. std::any_cast throws unless the type is exactly the
// one stored, so the types here must change together with the casts in Retrieve and RepeatResult.
std::any MainThreadResponseHandler(SInt32 messageID, std::any data)
{
    switch (messageID) {
    case kMessageGetHost:
        return params.host;
    case kMessageGetStatus:
        return gPrinterStockBiDiStatus;
    case kMessageFailed:
        TakeResult(kPrinterStockFailed, std::any_cast<Report>(std::move(data)));
        break;
    case kMessageSucceeded:
        TakeResult(kPrinterStockRetrieved, std::any_cast<Report>(std::move(data)));
        break;
    case kMessageNoticeDone:
        Announce(kEventPDEStockNoticeDone, std::any_cast<Report>(data).window);
        break;
    }
    return {};
}

// The thread goes first, and then the ports with whatever is still in them: a stopped task reports nothing.
struct MediaTask {
    std::any process(SInt32 messageID, std::any window)
    {
        ProcessClientRequest(messageID, std::any_cast<WindowRef>(window), mainPort, stop);
        return {};
    }

    void ServerThreadEntryPoint(std::stop_token token)
    {
        // Stored before serving begins, so that process finds it ready for the first message.
        stop = token;
        taskPort.serve(stop);
    }

    MessagePort mainPort{MainThreadResponseHandler};
    // This binds the object's address, so a MediaTask must not move; StartTask keeps it on the
    // heap.
    MessagePort taskPort{std::bind_front(&MediaTask::process, this)};
    std::stop_token stop;  // the task's own
    MPTask thread;
};

std::unique_ptr<MediaTask> task;

// A first retrieval that was cut short begins again.
OSStatus StartTask()
{
    // A task that is still running ends here, once the new one has been built.
    task = std::make_unique<MediaTask>();
    // Served before the thread starts, since the thread will ask this port for the host.
    OSStatus status = task->mainPort.serveInEventLoop();
    try {
        task->thread = MPTask(std::bind_front(&MediaTask::ServerThreadEntryPoint, task.get()));
    } catch (const std::system_error&) {
        status = memFullErr;
    }

    if (status != noErr) {
        task.reset();
        // Idle makes SendMessageToThread drop its messages until MySpawnThread is called again.
        gPrinterStockBiDiStatus = kPrinterStockIdle;
    } else if (gPrinterStockBiDiStatus == kPrinterStockRetrieving) {
        task->taskPort.send(kMessageRetrieve, params.window);
    }
    return status;
}

}  // namespace

OSStatus MySpawnThread(std::string host, WindowRef window)
{
    // StartTask reads both the window and the status, and sends the first kMessageRetrieve only
    // because the status is already retrieving.
    params = {std::move(host), window};
    gPrinterStockBiDiStatus = kPrinterStockRetrieving;
    return StartTask();
}

void MyRemoveThread()
{
    // The host, status and list stay, which is what lets a later message start the task again.
    task.reset();
}

void ForgetPrinterMedia()
{
    MyRemoveThread();
    params = {};
    gPrinterStockBiDiStatus = kPrinterStockIdle;
    gPrinterStockListParams.reset();
}

void SendMessageToThread(PrinterStockMessageID messageID, WindowRef window)
{
    // When StartTask has to repeat a first retrieval, it queues that before this message.
    if (gPrinterStockBiDiStatus != kPrinterStockIdle && (task || StartTask() == noErr))
        task->taskPort.send(messageID, window);
}
