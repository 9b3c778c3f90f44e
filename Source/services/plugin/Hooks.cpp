/*
 * Keeps the print session of the open dialog in one global, set by Initialize and cleared by
 * Terminate, for code that has no context at hand. The other hooks answer noErr and leave their
 * output arguments untouched.
 */
#include "services/plugin/Hooks.h"

namespace {

// Borrowed from the caller of Initialize: nothing here retains or releases it.
PMPrintSession gCurrentPrintSession = nullptr;

}  // namespace

OSStatus OrvelPDEProlog(PMPDEContext*, FourCharCode*, CFStringRef*, CFStringRef*, UInt32*, UInt32*)
{
    return noErr;
}

OSStatus OrvelPDEInitialize(PMPDEContext, PMPDEFlags*, PMPDERef, ControlRef, PMPrintSession session)
{
    gCurrentPrintSession = session;
    return noErr;
}

OSStatus OrvelPDESync(PMPDEContext, PMPrintSession, bool)
{
    return noErr;
}

OSStatus OrvelPDEGetSummaryText(PMPDEContext, CFArrayRef*, CFArrayRef*)
{
    return noErr;
}

OSStatus OrvelPDEOpen(PMPDEContext)
{
    return noErr;
}

OSStatus OrvelPDEClose(PMPDEContext)
{
    return noErr;
}

OSStatus OrvelPDETerminate(PMPDEContext, OSStatus)
{
    gCurrentPrintSession = nullptr;
    return noErr;
}

PMPrintSession GetCurrentPrintSession()
{
    return gCurrentPrintSession;
}
