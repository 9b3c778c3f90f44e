// The dialogs that ask only where the staples, the holes, the binding or the fold should go.
#include <cstdio>

#include "paperoutput/finishing/PlacedFinishing.h"
#include "paperoutput/finishing/dialogs/FinishingDialogs.h"
#include "paperoutput/finishing/dialogs/TemplateWindow.h"

namespace {

// What Run needs besides the window's contents: the finishing to set at OK and the settings member
// that holds the position.
struct TemplateDialog {
    FinishingDialogSpec spec;
    SInt32 finishingOptions;
    SInt32 FinishingSettings::*position;
    // Stays kNotChosen for everything but hole punches, and Run then does not write
    // holePunchOptions.
    SInt32 holes = kNotChosen;
    bool keepsSquareFoldAndTrim = false;
};

// The radio IDs must follow the order of `kind.places`, as both are read with the same index.
TemplateDialog DialogFor(const PlacedFinishing& kind, std::array<SInt32, 4> radioIDs, const char* helpPage)
{
    TemplateDialog dialog{{kind.key, helpPage, {}}, kind.finishingOptions, kind.position, kind.holes};
    for (size_t row = 0; row < radioIDs.size(); ++row) {
        // Has to be a reference into `places`, since positionOf computes with its address. The
        // rows get firstPosition to firstPosition + 3.
        const FinishingPlace& place = kind.places[row];
        dialog.spec.rows.push_back({radioIDs[row], place.key, kind.picture(place), kind.positionOf(place)});
    }
    return dialog;
}

// Shows the dialog and writes the settings at OK only. The member pointer lets one function serve
// staples, holes, binding and tri-folds.
OSStatus Run(const TemplateDialog& description, _PaperOutputContext& context)
{
    ModalDialog dialog(context.bundle, "Finishing", "Template");
    if (!dialog)
        return noErr;

    const RadioButtons positions = CreateFinishingDialog(dialog, description.spec);
    positions.selectOrFirst(context.*description.position);
    if (dialog.run() != kDialogOK)
        return noErr;

    // Must come first: the position and hole count written after it belong to the new finishing
    // and have to survive the replacement.
    context.replaceFinishing(description.finishingOptions);
    context.*description.position = positions.value().value_or(kNotChosen);
    if (IsChosen(description.holes))
        context.holePunchOptions = description.holes;
    if (!description.keepsSquareFoldAndTrim)
        context.switchOffSquareFoldAndTrim();
    return noErr;
}

}  // namespace

OSStatus RunModal1StapleFinishingDialog(_PaperOutputContext& context)
{
    auto dialog = DialogFor(kOneStaple, {1001, 1003, 1005, 1008}, "paper_output/finishing/db_1_staple_d.htm");
    // Removing the last row is right only because the bottom right corner is last in kPageCorners.
    // The other three corners are offered without asking whether they are installed.
    if (!kOneStaple.isInstalledAt(*kOneStaple.placeAt(kStapleBottomRight)))
        dialog.spec.rows.pop_back();
    return Run(dialog, context);
}

OSStatus RunModal2StaplesFinishingDialog(_PaperOutputContext& context)
{
    auto dialog = DialogFor(kTwoStaples, {1101, 1103, 1105, 1107}, "paper_output/finishing/db_2_staples_d.htm");
    dialog.keepsSquareFoldAndTrim = true;
    return Run(dialog, context);
}

OSStatus RunModalCenterStapleFinishingDialog(_PaperOutputContext& context)
{
    // There is no help page for this one, and CreateFinishingDialog skips a null.
    return Run(DialogFor(kCenterStaple, {1801, 1803, 1805, 1807}, nullptr), context);
}

OSStatus RunModalHolePunchFinishingDialog(HoleCount holes, _PaperOutputContext& context)
{
    // The result is dereferenced unchecked, so each HoleCount passed in needs an entry in
    // kHolePunches.
    const auto dialog = DialogFor(*FindHolePunch(holes), {1902, 1904, 1906, 1908},
                                  "paper_output/finishing/db_2_3_or_4_hole_punch_d.htm");
    for (const FinishingDialogRow& row : dialog.spec.rows)
        std::fprintf(stderr, "%s\n", Localized(context.bundle, row.titleKey).c_str());
    return Run(dialog, context);
}

OSStatus RunModalBindFinishingDialog(_PaperOutputContext& context)
{
    // Binding is offered on two edges only. The title keys are borrowed from the first and last
    // page edge, left and right, while the values are binding's own.
    const FinishingDialogSpec spec{"Bind",
                                   "paper_output/finishing/db_bind_d.htm",
                                   {{1201, kPageEdges.front().key, "ProductionFinishing_Bnd_LT.gif", kBindLeft},
                                    {1203, kPageEdges.back().key, "ProductionFinishing_Bnd_RB.gif", kBindRight}}};
    return Run({.spec = spec,
                .finishingOptions = kFinishingBind,
                .position = &FinishingSettings::bindValue,
                .keepsSquareFoldAndTrim = true},
               context);
}

OSStatus RunModalFoldFinishingDialog(_PaperOutputContext& context)
{
    const FinishingDialogSpec spec{"Fold",
                                   "paper_output/finishing/db_folding_d.htm",
                                   {{1301, "C Tri-Fold", "ProductionFinishing_C_Fold.gif", kFoldCTriFold},
                                    {1303, "Z Tri-Fold", "ProductionFinishing_Z_Fold.gif", kFoldZTriFold}}};
    // The advanced fold dialog stores its choice in foldValue too. A value from there that matches
    // neither row here selects the first one, the C fold.
    return Run({.spec = spec,
                .finishingOptions = kFinishingTriFold,
                .position = &FinishingSettings::foldValue,
                .keepsSquareFoldAndTrim = true},
               context);
}
