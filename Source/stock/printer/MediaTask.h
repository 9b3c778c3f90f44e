// The background task that fetches the printer's paper list. All of this is for the main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/toolbox/Events.h"
#include "stock/Stock.h"

enum PrinterStockStatus : SInt32 {
    kPrinterStockFailed = 1,
    kPrinterStockRetrieving,  // the first list has neither come nor failed
    kPrinterStockRetrieved,
    kPrinterStockIdle,  // there is no printer to ask
};

extern PrinterStockStatus gPrinterStockBiDiStatus;
// The list that was retrieved last.
extern std::optional<std::vector<Stock>> gPrinterStockListParams;

// A retrieval has ended, or its result is repeated: see the status.
constexpr EventType kEventPDEStockListChanged{kEventClassPDE, 'QbdC'};
constexpr EventType kEventPDEStockNoticeDone{kEventClassPDE, 'QBpC'};

enum PrinterStockMessageID : SInt32 {
    // To the task, which takes them one at a time.
    kMessageRetrieve = 200,
    kMessageConfirmLater = 205,  // reports a success after two seconds
    kMessageRepeatResult = 206,
    kMessageEndNoticeLater = 208,  // after one second

    // From the task.
    kMessageGetHost = 202,
    kMessageFailed = 203,
    kMessageSucceeded = 204,
    kMessageGetStatus = 207,
    kMessageNoticeDone = 209,
};

// Starts the first retrieval, which is reported to `window`, the print dialog's. `host` may end in a port.
OSStatus MySpawnThread(std::string host, WindowRef window);
// Ends the task at once, whatever it is waiting for. The next message starts it again.
void MyRemoveThread();
// Ends the task for good, and forgets the printer and its list.
void ForgetPrinterMedia();

// The answer is an event for `window`, or for the print dialog when that window is gone. Nothing without a printer.
void SendMessageToThread(PrinterStockMessageID messageID, WindowRef window);
