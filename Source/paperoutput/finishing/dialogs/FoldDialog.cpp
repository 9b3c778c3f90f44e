// The folds that the finisher offers, and the way to the square fold trimmer's dialogs.
#include "paperoutput/finishing/SquareFoldAndTrim.h"
#include "paperoutput/finishing/dialogs/FinishingDialogs.h"
#include "services/ppd/InstallableOptions.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/RadioButtons.h"

namespace {

constexpr ControlID kOK{kPDESignature, 1};
constexpr ControlID kCancel{kPDESignature, 2};
constexpr ControlID kHelp{kPDESignature, 3};
constexpr ControlID kSquareFoldPicture{kPDESignature, 1114};
constexpr ControlID kSquareFoldButton{kPDESignature, 1115};
constexpr ControlID kTrimPicture{kPDESignature, 1116};
constexpr ControlID kTrimButton{kPDESignature, 1117};

constexpr SInt32 kRowPitch = 54;

// Listed from the top of the window down, because RowStacker moves each row by the gaps collected
// before it.
constexpr struct {
    const char* feature;
    SInt32 pictureID;
    SInt32 radioID;
    SInt32 fold;
} kFoldRows[] = {
    {"BiFoldSingleInside", 1100, 1101, kFoldBiFoldInside}, {"BiFoldSingleOutside", 1102, 1103, kFoldBiFoldOutside},
    {"BiFoldMultiple", 1104, 1105, kFoldBooklet},          {"CFoldSingleInside", 1106, 1107, kFoldCInside},
    {"CFoldSingleOutside", 1108, 1109, kFoldCOutside},     {"ZFoldSingleInside", 1110, 1111, kFoldZInside},
    {"ZFoldSingleOutside", 1112, 1113, kFoldZOutside},
};

// Closes the gaps that hidden rows leave. Rows are given from the top down.
struct RowStacker {
    ModalDialog& dialog;
    SInt32 gap = 0;

    // A hidden row adds its height only after it has been moved itself, so just the rows below
    // close up. After two hidden rows the gap is 108, and the next row moves up by that much.
    void add(std::initializer_list<ControlID> row, bool shown)
    {
        dialog.setVisible(row, shown);
        for (const ControlID id : row)
            TranslateView(dialog.control(id), 0, -gap);
        if (!shown)
            gap += kRowPitch;
    }
};

RadioButtons ShowInstalledRows(ModalDialog& dialog)
{
    RowStacker rows{dialog};
    std::vector<RadioButtons::Button> folds;
    for (const auto& row : kFoldRows) {
        const ControlID radio{kPDESignature, row.radioID};
        const bool installed = getInstalledFeature(row.feature);
        rows.add({{kPDESignature, row.pictureID}, radio}, installed);
        // Hidden rows get no entry, so a stored fold that is not installed cannot be selected and
        // selectOrFirst falls back to an installed one.
        if (installed)
            folds.push_back({dialog.control(radio), row.fold});
    }
    rows.add({kSquareFoldPicture, kSquareFoldButton}, IsSquareFoldTrimmerInstalled());
    rows.add({kTrimPicture, kTrimButton}, IsSquareFoldTrimmerInstalled());
    // This row comes last, so the buttons move up by the whole gap, the same amount by which the
    // window is shortened below.
    rows.add({kHelp, kCancel, kOK}, true);

    const Rect bounds = GetWindowBounds(dialog.window());
    SizeWindow(dialog.window(), bounds.width(), bounds.height() - rows.gap);
    return RadioButtons(std::move(folds));
}

}  // namespace

OSStatus RunModalAdvancedFoldFinishingDialog(_PaperOutputContext& context)
{
    ModalDialog dialog(context.bundle, "Finishing", "Fold");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/finishing/db_folding_d.htm");
    const RadioButtons folds = ShowInstalledRows(dialog);
    folds.selectOrFirst(context.foldValue);

    // A working copy of just the SquareFoldAndTrim part of the context. The two trimmer dialogs
    // edit this copy, so Cancel here also drops what was confirmed in them.
    SquareFoldAndTrim trimmer = context;
    const auto enableTrimmer = [&] {
        // Relies on the three bi-fold values lying next to each other, from kFoldBiFoldInside to
        // kFoldBooklet. The C and Z folds must stay outside that range.
        const bool hasSpine = Range{kFoldBiFoldInside, kFoldBooklet}.contains(folds.value().value_or(kNotChosen));
        dialog.setEnabled({kSquareFoldPicture, kSquareFoldButton, kTrimPicture, kTrimButton},
                          hasSpine && trimmer.squareFoldTrimAllowed);
    };
    // Sets the first state, before there has been a hit to trigger it.
    enableTrimmer();
    // Observed on the window rather than on each radio button, so a hit on another control also
    // brings the trimmer buttons up to date.
    dialog.handlers().observe(dialog.window(), {kEventControlHit}, enableTrimmer);
    // The status is not needed: a refused paper has already shown its alert and left `trimmer` as
    // it was, and this dialog stays open.
    dialog.onCommand(kCommandSquareFold, [&] { RunModalSquareFoldDialog(context.bundle, trimmer); });
    dialog.onCommand(kCommandTrim, [&] { RunModalTrimOutsideEdgeDialog(context.bundle, trimmer); });

    if (dialog.run() == kDialogOK) {
        context.finishingOptions = kFinishingFold;
        context.foldValue = folds.value().value_or(context.foldValue);
        // The cast limits the assignment to the base part, so the fold settings written just above
        // are kept.
        static_cast<SquareFoldAndTrim&>(context) = trimmer;
    }
    return noErr;
}
