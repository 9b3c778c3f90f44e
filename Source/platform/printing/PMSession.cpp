/*
 * Holds the printer and the tickets of one print job. Each ticket is stored twice under its key:
 * the object itself, which keeps it alive, and a number with its address, which is what a reader
 * of the session gets. PMSessionSetTicket writes both, so they must stay in step.
 */
#include "platform/printing/PMSession.h"

#include "platform/foundation/CFValues.h"

namespace {

struct Session final : CFTypeOf<CFTypeID::PrintSession> {
    explicit Session(PMPrinterDescription description) : printer(std::move(description)) {}

    const PMPrinterDescription printer;
    const Ref<CFMutableDictionaryRef> tickets = Adopt(CFDictionaryCreateMutable());
    const Ref<CFMutableDictionaryRef> addresses = Adopt(CFDictionaryCreateMutable());
};

// Follows the pointer without a test, so callers rule out a null session first.
Session& Of(PMPrintSession session)
{
    return *static_cast<Session*>(session);
}

}  // namespace

// The session keeps its own copy of the description. The caller owns the new session.
PMPrintSession PMSessionCreate(const PMPrinterDescription& printer)
{
    return new Session(printer);
}

OSStatus PMSessionSetTicket(PMPrintSession session, std::string_view key, PMTicketRef ticket)
{
    if (!session)
        return kPMInvalidPrintSession;
    if (!ticket)
        return paramErr;
    CFDictionarySetValue(Of(session).tickets, key, ticket);
    CFDictionarySetValue(Of(session).addresses, key,
                         Adopt(CFNumberCreateWithInteger(reinterpret_cast<std::intptr_t>(ticket))));
    return noErr;
}

OSStatus PMSessionGetDataFromSession(PMPrintSession session, std::string_view key, CFTypeRef* data)
{
    // On this error `*data` is left as it was.
    if (!session)
        return kPMInvalidPrintSession;
    *data = CFDictionaryGetValue(Of(session).addresses, key);
    return noErr;
}

PMPrinter PMSessionGetCurrentPrinter(PMPrintSession session)
{
    // Points into the session, so it is valid only while the session lives.
    return session ? &Of(session).printer : nullptr;
}

CFURLRef PMPrinterCopyDescriptionURL(PMPrinter printer, std::string_view descriptionType)
{
    // A PPD is the one kind of description on offer; any other type gives NULL, as does an empty
    // path.
    const bool hasOne = printer && descriptionType == kPMPPDDescriptionType && !printer->ppdPath.empty();
    return hasOne ? CFURLCreateWithFileSystemPath(printer->ppdPath) : nullptr;
}

CFURLRef PMPrinterCopyDeviceURI(PMPrinter printer)
{
    return printer && !printer->deviceURI.empty() ? CFURLCreateWithString(printer->deviceURI) : nullptr;
}
