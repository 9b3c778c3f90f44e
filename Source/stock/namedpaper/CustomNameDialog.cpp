// The dialog that asks for a paper by its name alone.
#include "services/ui/InputLimiter.h"
#include "services/ui/ModalDialog.h"
#include "stock/namedpaper/NamedPaperDialogs.h"

namespace {

constexpr char kStockLibraryCustomNameWindow[] = "Custom";
constexpr ControlID kCustomNameField{kPDESignature, 27020};
constexpr SInt32 kLongestCustomName = 255;

}  // namespace

// If the window cannot be made, its status comes back and `*result` is left untouched, so the
// caller should test the status first.
OSStatus RunModalStockLibraryCustomNameDialog(CFBundleRef bundle, std::string* name, SInt16* result)
{
    if (!bundle || !name || !result)
        return paramErr;

    ModalDialog dialog(bundle, kStockLibraryNib, kStockLibraryCustomNameWindow);
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/paper/db_new_custom_size_dm.htm");
    ControlRef field = dialog.control(kCustomNameField);
    LimitInputLengthAndCharacters(field, 0, kLongestCustomName);
    // The limiter accepts a length of 0, so it is this call that ties the OK button to there being
    // text.
    dialog.enableOKWhileTextIsEntered();

    *result = dialog.run();
    if (*result == kDialogOK)
        *name = GetControlText(field);
    return noErr;
}
