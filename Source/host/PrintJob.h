// One job as the options describe it: its printer, its tickets, and the surroundings that the extensions will find.
#pragma once

#include "host/Options.h"
#include "host/Printer.h"
#include "platform/printing/PMSession.h"

class PrintJob {
public:
    // Also makes the two settings folders, sets them and the system version for the process, and checks that the
    // ticket can be written where the options say. Throws HostError.
    explicit PrintJob(const Options& options);

    PMPrintSession session() const { return printSession; }
    PMTicketRef settings() const { return printSettings; }
    const std::string& printerName() const { return printer.description().name; }

private:
    Printer printer;
    Ref<PMTicketRef> printSettings;
    Ref<PMPrintSession> printSession;
};
