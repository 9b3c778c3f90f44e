/*
 * Shows a clock set to the time of day in `*time` and, on OK, stores the next moment with the
 * chosen one; a NULL `time` gives paramErr before a dialog is made.
 */
#include "paperoutput/jobtypes/DelayedPrintDialog.h"

#include "paperoutput/jobtypes/LocalTime.h"
#include "services/ui/ModalDialog.h"

constexpr ControlID kClock{kPDESignature, 21001};

OSStatus RunModalDelayedPrintSetup(CFBundleRef bundle, SInt64* time)
{
    if (!time)
        return paramErr;

    ModalDialog dialog(bundle, "DelayedPrint", "DelayedPrint");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("How_to/m_ht_use_Delayed_Print.htm");
    dialog.setValue(kClock, TimeOfDay(*time));
    if (dialog.run() == kDialogOK)
        *time = NextMomentAt(dialog.value(kClock));
    return noErr;
}
