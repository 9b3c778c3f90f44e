// How square the spine of a folded booklet is pressed.
#include "paperoutput/finishing/SquareFoldAndTrim.h"
#include "paperoutput/finishing/dialogs/PaperCheck.h"
#include "services/ppd/InstallableOptions.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr ControlID kCheckBox{kPDESignature, 4101};
constexpr ControlID kSteps{kPDESignature, 4102};

// The steps control counts from 1, so kSquareFoldMore is shown as step 1 and the next value as
// step 2. Reading the control adds the same number back.
constexpr SInt32 kValueBeforeFirstStep = kSquareFoldMore - 1;

}  // namespace

bool IsSquareFoldTrimmerInstalled()
{
    // The trimmer alone is not enough; one of the two finishers has to be there too.
    return getInstalledFeature(kSquareFoldTrimmerFeature) &&
           (getInstalledFeature("R5Finisher") || getInstalledFeature("HCSR5Finisher"));
}

OSStatus RunModalSquareFoldDialog(CFBundleRef bundle, SquareFoldAndTrim& settings)
{
    // Refused paper returns before the settings are touched.
    if (!CheckPaperOrAlert(bundle, kSquareFoldTrimmerPapers, "SquareFoldPaperSizeError"))
        return kPaperRefusedErr;
    ModalDialog dialog(bundle, "Finishing", "SquareFold");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/finishing/db_square_fold_d.htm");
    dialog.setValue(kCheckBox, settings.squareFoldEnabled);
    dialog.setValue(kSteps, settings.squareFoldValue - kValueBeforeFirstStep);
    const auto enableSteps = [&] { dialog.setEnabled({kSteps}, dialog.value(kCheckBox)); };
    // Called once by hand, because onHit acts only on later clicks.
    enableSteps();
    dialog.onHit(kCheckBox, enableSteps);

    const bool confirmed = dialog.run() == kDialogOK;
    // Cancel does not keep the former settings: it switches the square fold off and puts the value
    // back to normal.
    settings.squareFoldEnabled = confirmed && dialog.value(kCheckBox);
    settings.squareFoldValue = confirmed ? kValueBeforeFirstStep + dialog.value(kSteps) : kSquareFoldNormal;
    return noErr;
}
