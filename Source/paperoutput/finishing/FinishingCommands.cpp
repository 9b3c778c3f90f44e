/*
 * Carries out a finishing command by changing the panel's settings, directly or through a dialog.
 * CarryOutFinishingCommand sends the four fold items to ChooseFoldItem and looks the others up in
 * kCommands. The helpers in between keep apart features that exclude one another: choosing one
 * switches off or resets the other.
 */
#include "paperoutput/finishing/FinishingCommands.h"

#include "paperoutput/PaperOutputControls.h"
#include "paperoutput/booklet/BookletCreation.h"
#include "paperoutput/finishing/dialogs/FinishingDialogs.h"
#include "paperoutput/pads/PadPrintDialog.h"
#include "platform/toolbox/Menus.h"

namespace {

void LeaveBookletFinishing(FinishingSettings& settings)
{
    settings.finishingOptions = kFinishingPrinterDefault;
    settings.foldValue = kFoldNoBookletFinishing;
}

// Layout and booklet finishing are separate, and either can be on alone. The layout field is
// cleared before FollowBookletLayout, which works from the new state and learns the old one from
// `true`.
void UnselectBooklet(_PaperOutputContext& context)
{
    if (context.isLaidOut()) {
        context.bookletLayout = kBookletLayoutOff;
        FollowBookletLayout(context, true);
    }
    if (context.finishingOptions == kFinishingBooklet)
        LeaveBookletFinishing(context);
}

void ChooseFoldItem(const HICommand& command, _PaperOutputContext& context)
{
    if (command.commandID != kCommandNoFold) {
        // Set before UnselectBooklet, whose test for booklet finishing then fails and leaves the
        // new choice alone.
        context.finishingOptions = kFinishingFold;
        context.staple1Value = context.staple2Value = kFeatureOff;
        context.holePunchValue = context.holePunchOptions = kFeatureOff;
    }
    UnselectBooklet(context);
    // Comes last because UnselectBooklet may have set the fold to 1. With kFinishingBooklet (24)
    // and kCommandNoFold, the options go to 0 and the fold to 1, then to the item's refCon.
    context.foldValue = GetMenuItem(command.menu, command.menuItem).refCon;
}

void ChooseNoStaples(_PaperOutputContext& context)
{
    UnselectBooklet(context);
    context.staple1Value = context.staple2Value = kFeatureOff;
}

// replaceFinishing leaves square fold and trim as they are, hence the second call. The signature
// booklet's row makes only the first.
void ChoosePlainFinishing(FinishingSettings& settings, SInt32 options)
{
    settings.replaceFinishing(options);
    settings.switchOffSquareFoldAndTrim();
}

void ChooseFold(_PaperOutputContext& context)
{
    RunModalAdvancedFoldFinishingDialog(context);
    if (context.finishingOptions == kFinishingFold)
        context.resetOffset();
}

void ChooseCoilPunch(_PaperOutputContext& context)
{
    if (RunModalCoilPunchFinishingDialog(context) == noErr && IsChosen(context.coilPunchValue))
        context.switchOffSquareFoldAndTrim();
}

// The counterpart of ChooseFold: there the offset gives way to the fold, here the fold or booklet
// gives way to the offset.
void ChooseOffset(_PaperOutputContext& context)
{
    RunModalOffsetFinishingDialog(context);
    if (context.finishingOptions == kFinishingBooklet || context.finishingOptions == kFinishingFold) {
        LeaveBookletFinishing(context);
        context.switchOffSquareFoldAndTrim();
    }
}

// Slip sheets and pads exclude each other, here and in SetUpPads. Switching the sheets off does
// not bring the pads back.
void ToggleSlipSheets(_PaperOutputContext& context)
{
    context.slipSheet = context.slipSheet == kSlipSheetsOn ? kSlipSheetsOff : kSlipSheetsOn;
    if (context.slipSheet == kSlipSheetsOn)
        context.padEnabled = false;
}

using Context = _PaperOutputContext;

void SetUpPads(Context& panel)
{
    // The dialog works on a copy of the pad settings, but gets the back cover's stock by pointer,
    // in the panel itself.
    _PadPrintCreationParam param{{panel}, &panel.padBackCoverStock, panel.bundle};
    RunModalPadPrintDialog(&param);
    panel.padEnabled = param.padEnabled;
    // With pads off, only the switch is taken over, and the panel's other pad settings are not
    // overwritten from the copy.
    if (param.padEnabled) {
        static_cast<PadSettings&>(panel) = param;
        panel.slipSheet = kSlipSheetsOff;
    }
}

constexpr struct {
    FourCharCode command;
    void (*carryOut)(Context&);
} kCommands[] = {
    {kCommandFinishingDefault, [](Context& panel) { ChoosePlainFinishing(panel, kFinishingPrinterDefault); }},
    {kCommandNoFinishing, [](Context& panel) { ChoosePlainFinishing(panel, kFinishingNone); }},
    {kCommandSignatureBooklet, [](Context& panel) { panel.replaceFinishing(kFinishingSignatureBooklet); }},
    {kCommand1Staple, [](Context& panel) { RunModal1StapleFinishingDialog(panel); }},
    {kCommand2Staples, [](Context& panel) { RunModal2StaplesFinishingDialog(panel); }},
    {kCommandCenterStaple, [](Context& panel) { RunModalCenterStapleFinishingDialog(panel); }},
    {kCommandBind, [](Context& panel) { RunModalBindFinishingDialog(panel); }},
    {kCommand2Holes, [](Context& panel) { RunModalHolePunchFinishingDialog(kTwoHoles, panel); }},
    {kCommand3Holes, [](Context& panel) { RunModalHolePunchFinishingDialog(kThreeHoles, panel); }},
    {kCommand4Holes, [](Context& panel) { RunModalHolePunchFinishingDialog(kFourHoles, panel); }},
    {kCommandZFoldHalfSheet, [](Context& panel) { RunModalZFoldFinishingDialog(panel); }},
    {kCommandMultipleFinishing, [](Context& panel) { RunModalMultipleFinishingDialog(panel); }},
    {kCommandCustomFinishing, [](Context& panel) { RunModalCustomFinishingDialog(panel); }},
    {kCommandFold, ChooseFold},
    {kCommandCoilPunch, ChooseCoilPunch},
    {kCommandOffset, ChooseOffset},
    {kCommandSlipSheets, ToggleSlipSheets},
    {kCommandPads, SetUpPads},
    {kCommandBookletCreation, CreateBooklet},
    {kCommandNoStaples, ChooseNoStaples},
};

}  // namespace

void CarryOutFinishingCommand(const HICommand& command, _PaperOutputContext& context)
{
    // None of these four has a row in kCommands, so a command is carried out once at most.
    for (const FourCharCode fold : {kCommandNoFold, kCommandBiFold, kCommandCFold, kCommandZFold}) {
        if (command.commandID == fold)
            ChooseFoldItem(command, context);
    }
    for (const auto& row : kCommands) {
        if (command.commandID == row.command)
            row.carryOut(context);
    }
}
