// Coil punch, Z fold half sheet and custom finishing: the dialogs that ask one thing.
#include <algorithm>
#include <iterator>

#include "paperoutput/finishing/dialogs/FinishingDialogs.h"
#include "paperoutput/finishing/dialogs/PaperCheck.h"
#include "services/ui/Images.h"
#include "services/ui/InputLimiter.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/RadioButtons.h"

namespace {

constexpr ControlID kCoilLeftPicture{kPDESignature, 3104};
constexpr ControlID kCoilLeftRadio{kPDESignature, 3105};
constexpr ControlID kCoilRightPicture{kPDESignature, 3106};
constexpr ControlID kCoilRightRadio{kPDESignature, 3107};

constexpr ControlID kZFoldSides{kShellSignature, 2000};

constexpr ControlID kCustomField{kPDESignature, 1401};
constexpr SInt32 kLongestCustomFinishing = 30;

// The handler keeps only the pointer and runs whenever the pane is drawn, so `picture` must
// outlive the dialog. The callers pass string literals.
void DrawOverSheet(ModalDialog& dialog, ControlID pane, const char* picture)
{
    dialog.handlers().install(dialog.control(pane), {kEventControlDraw}, PictureHandler([picture] {
                                  return PictureLayers{"image.gif", picture};
                              }));
}

}  // namespace

OSStatus RunModalCoilPunchFinishingDialog(_PaperOutputContext& context)
{
    // Checked before the window is created, so a refused paper shows nothing but the alert and
    // leaves the settings untouched.
    if (!CheckPaperOrAlert(context.bundle, kCoilPunchPapers, "CoilPunchPaperSizeError"))
        return kPaperRefusedErr;
    ModalDialog dialog(context.bundle, "Finishing", "CoilPunch");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/finishing/db_coil_punch_d.htm");
    DrawOverSheet(dialog, kCoilLeftPicture, "CoilPunch_LT.gif");
    DrawOverSheet(dialog, kCoilRightPicture, "CoilPunch_RB.gif");
    const RadioButtons edges(
        {{dialog.control(kCoilLeftRadio), kCoilPunchLeft}, {dialog.control(kCoilRightRadio), kCoilPunchRight}});
    // The stored edge counts only while coil punch is the current finishing. Otherwise kNotChosen
    // is passed, to start with the first button, the left edge.
    edges.selectOrFirst(context.finishingOptions == kFinishingCoilPunch ? context.coilPunchValue : kNotChosen);

    // Unlike in the other dialogs here, both outcomes write the settings, so the answer is kept
    // for the two assignments.
    const bool confirmed = dialog.run() == kDialogOK;
    context.finishingOptions = confirmed ? kFinishingCoilPunch : kFinishingPrinterDefault;
    context.coilPunchValue = confirmed ? edges.value().value_or(kCoilPunchLeft) : kNotChosen;
    return noErr;
}

OSStatus RunModalZFoldFinishingDialog(_PaperOutputContext& context)
{
    ModalDialog dialog(context.bundle, "Finishing", "ZFoldHalfSheet");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/finishing/db_z_fold_half_sheet_d.htm");
    // Buttons 1 and 2, in this order. Any other value selects neither, and OK with neither leaves the finishing alone.
    constexpr SInt32 kSides[] = {kZFoldLeftBind, kZFoldRightBind};
    const auto* shown = std::find(std::begin(kSides), std::end(kSides), context.zFoldValue);
    // The control counts its buttons from 1 and the array from 0: kZFoldRightBind at index 1
    // becomes 2, and 0 shows no choice.
    dialog.setValue(kZFoldSides, shown == std::end(kSides) ? 0 : SInt32(shown - std::begin(kSides)) + 1);

    if (dialog.run() == kDialogOK) {
        const SInt32 button = dialog.value(kZFoldSides);
        // Guards the array access below, where a button value of 0 would give index -1.
        const bool chosen = button >= 1 && button <= SInt32(std::size(kSides));
        if (chosen) {
            // Called before zFoldValue is assigned, so that the value chosen here is the one that
            // remains.
            context.replaceFinishing(kFinishingZFoldHalfSheet);
            context.switchOffSquareFoldAndTrim();
        }
        // OK without a choice still writes the Z fold value, as kZFoldNone, though the finishing
        // itself is kept.
        context.zFoldValue = chosen ? kSides[button - 1] : kZFoldNone;
    }
    return noErr;
}

OSStatus RunModalCustomFinishingDialog(_PaperOutputContext& context)
{
    ModalDialog dialog(context.bundle, "Finishing", "Custom");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/finishing/db_custom_finishing_d.htm");
    // Accepts from 1 to 30 characters.
    LimitInputLengthAndCharacters(dialog.control(kCustomField), 1, kLongestCustomFinishing);
    dialog.enableOKWhileTextIsEntered();
    // The stored text is not put into the field, so OK starts disabled and becomes available once
    // something is typed.
    dialog.enableOK(false);

    if (dialog.run() == kDialogOK) {
        context.finishingOptions = kFinishingCustom;
        context.customFinishing = GetControlText(dialog.control(kCustomField));
    }
    return noErr;
}
