// What every callback of an extension calls first. The hooks keep the session of the current print dialog.
#pragma once

#include "platform/printing/PDEInterface.h"

OSStatus OrvelPDEProlog(PMPDEContext* context, FourCharCode* creator, CFStringRef* kind, CFStringRef* title,
                        UInt32* maxHorizontal, UInt32* maxVertical);
OSStatus OrvelPDEInitialize(PMPDEContext context, PMPDEFlags* flags, PMPDERef host, ControlRef pane,
                            PMPrintSession session);
OSStatus OrvelPDESync(PMPDEContext context, PMPrintSession session, bool reinitialize);
OSStatus OrvelPDEGetSummaryText(PMPDEContext context, CFArrayRef* titles, CFArrayRef* summaries);
OSStatus OrvelPDEOpen(PMPDEContext context);
OSStatus OrvelPDEClose(PMPDEContext context);
OSStatus OrvelPDETerminate(PMPDEContext context, OSStatus status);

// NULL before Initialize and after Terminate.
PMPrintSession GetCurrentPrintSession();
