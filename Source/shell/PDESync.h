// What the job ticket export and import need of the shell.
#pragma once

#include "platform/foundation/CFBundle.h"
#include "platform/printing/PMSession.h"

// Makes every panel write the ticket or, with `reinitialize`, read it again.
OSStatus PDESync(PMPrintSession session, bool reinitialize);

// Borrowed.
CFBundleRef GetPDEBundle();
