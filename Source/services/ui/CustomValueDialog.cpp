/*
 * Runs a dialog with one length-limited field and hands back its text and the button that ended
 * it.
 */
#include "services/ui/CustomValueDialog.h"

#include "services/ui/InputLimiter.h"
#include "services/ui/ModalDialog.h"

constexpr ControlID kValueField{kPDESignature, 123456};

OSStatus RunModalCustomValueDialog(CFBundleRef bundle, SInt32 minimumLength, SInt32 maximumLength, std::string* text,
                                   SInt16* result)
{
    if (!text || !result)
        return paramErr;

    ModalDialog dialog(bundle, "Utilities", "CustomValue");
    // When the window cannot be loaded, neither output is written.
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("image_options/db_custom_color_d.htm");
    ControlRef field = dialog.control(kValueField);
    LimitInputLengthAndCharacters(field, minimumLength, maximumLength);
    SetControlText(field, *text);

    *result = dialog.run();
    *text = *result == kDialogOK ? GetControlText(field) : "";
    // Cancel too is noErr; only `*result` tells it from OK.
    return noErr;
}
