// The print session: one job's tickets and the printer that it goes to.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFURL.h"
#include "platform/printing/PMTicket.h"

using PMPrintSession = CFTypeOf<CFTypeID::PrintSession>*;

struct PMPrinterDescription {
    std::string name;
    std::string ppdPath;
    std::string deviceURI;  // empty when the queue has none
};
using PMPrinter = const PMPrinterDescription*;

constexpr OSStatus kPMInvalidPrintSession = -30879;

// The session data under these keys is a CFNumber that holds a ticket's address.
constexpr char kPMPrintSettingsTicket[] = "PMPrintSettingsTicket";
constexpr char kPMPageFormatTicket[] = "PMPageFormatTicket";
constexpr char kPMPrinterInfoTicket[] = "PMPrinterInfoTicket";

constexpr char kPMPPDDescriptionType[] = "PMPPDDescriptionType";

PMPrintSession PMSessionCreate(const PMPrinterDescription& printer);
// Retains the ticket.
OSStatus PMSessionSetTicket(PMPrintSession session, std::string_view key, PMTicketRef ticket);

// `*data` is borrowed, and NULL when the session holds nothing under the key.
OSStatus PMSessionGetDataFromSession(PMPrintSession session, std::string_view key, CFTypeRef* data);
PMPrinter PMSessionGetCurrentPrinter(PMPrintSession session);

// Both are NULL when the printer has none.
CFURLRef PMPrinterCopyDescriptionURL(PMPrinter printer, std::string_view descriptionType);
CFURLRef PMPrinterCopyDeviceURI(PMPrinter printer);
