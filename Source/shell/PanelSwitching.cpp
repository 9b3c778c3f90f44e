// Which panel is shown, and how the panels are kept in step through the ticket.
#include "services/System.h"
#include "services/plugin/Hooks.h"
#include "services/ui/ControlUtilities.h"
#include "shell/PDESync.h"
#include "shell/Shell.h"
#include "shell/ShellKeys.h"
#include "stock/library/StockLibraries.h"
#include "stock/printer/MediaTask.h"

namespace {

constexpr FourCharCode kCommandNextPanel = 'QFup';
constexpr FourCharCode kCommandPreviousPanel = 'QFdn';

// The panel shown last, also by an earlier print dialog of this process; 0 before any.
SInt32 lastTabIndex = 0;

enum class Which { ShownLast, Others };

void SyncPanels(const PDEShellContext& context, Which which, PMPrintSession session, bool reinitialize)
{
    for (const PanelEntry& panel : context.panels) {
        // Positions start at 1, so while lastTabIndex is 0 every panel belongs to Others and none
        // to ShownLast.
        if ((panel.position == lastTabIndex) == (which == Which::ShownLast))
            panel.table.Sync(panel.context, session, reinitialize);
    }
}

// Round and round.
OSStatus StepPanel(SInt32 step, PDEShellContext& context)
{
    const auto count = static_cast<SInt32>(context.panels.size());
    const SInt32 position = lastTabIndex + step;
    // With six panels, a step forward from 6 gives 7 and so 1, and a step back from 1 gives 0 and
    // so 6.
    selectPanel(position > count ? 1 : position < 1 ? count : position, context);
    return noErr;
}

OSStatus HandleHit(ControlRef control, PDEShellContext& context)
{
    if (control == context.control(kNextPanelButton))
        return StepPanel(1, context);
    if (control == context.control(kPreviousPanelButton))
        return StepPanel(-1, context);
    // Choosing the panel that is already shown is left unhandled, which spares a needless round
    // through the ticket.
    if (control != context.control(kPanelPopup) || GetControlValue(control) == lastTabIndex)
        return eventNotHandledErr;
    selectPanel(GetControlValue(control), context);
    return noErr;
}

OSStatus HandleCommand(FourCharCode command, PDEShellContext& context)
{
    switch (command) {
    case kHICommandHelp:
        return DisplayHelp(context.bundle);
    case kCommandNextPanel:
        return StepPanel(1, context);
    case kCommandPreviousPanel:
        return StepPanel(-1, context);
    default:
        return eventNotHandledErr;
    }
}

}  // namespace

OSStatus Sync(PMPDEContext context, PMPrintSession session, bool reinitialize)
{
    // Runs before the arguments are checked, and its status is what the caller gets in the end.
    const OSStatus status = OrvelPDESync(context, session, reinitialize);
    if (!context || !session)
        return kPMInvalidPrintSession;

    for (const Which which : {Which::Others, Which::ShownLast})
        SyncPanels(*static_cast<PDEShellContext*>(context), which, session, reinitialize);
    if (!reinitialize)
        WriteShellKeys(Ticket::PrintSettings(session));
    return status;
}

OSStatus PDESync(PMPrintSession, bool reinitialize)
{
    // The session passed in is ignored in favour of the current one.
    return Sync(gContext, GetCurrentPrintSession(), reinitialize);
}

void selectPanel(SInt32 position, PDEShellContext& context)
{
    // lastTabIndex still names the panel being left, so it must not change before both passes are
    // done. At the very first call it is 0: nothing is written, and every panel reads.
    SyncPanels(context, Which::ShownLast, context.printSession, false);
    SetControlVisible(context.control(kSwitchingCover), false);
    SyncPanels(context, Which::Others, context.printSession, true);

    for (const PanelEntry& panel : context.panels) {
        SetPaneShown(panel.pane, panel.position == position);
        // The current panel changes only if a panel has this position.
        if (panel.position == position)
            context.currentPanel = position;
    }
    lastTabIndex = position;
    // The buttons and commands don't move the pop-up themselves. Its value must match
    // lastTabIndex, or HandleHit would take the next choice for a change when it is none, or the
    // reverse.
    SetControlValue(context.control(kPanelPopup), position);
    SetControlVisible(context.control(kSwitchingCover), true);
}

OSStatus pdeShellEventHandler(const Event& event, PDEShellContext& context)
{
    // One handler serves the view, the dialog's window or buttons, and the handlers of Open. What
    // it doesn't know it returns as unhandled, so that others can still act on it.
    if (event.type == kEventControlHit)
        return HandleHit(event.control, context);
    if (event.type == kEventCommandProcess)
        return HandleCommand(event.command.commandID, context);
    if (event.type != kEventPDEStockListChanged)
        return eventNotHandledErr;

    // The list is taken over only when it was fully retrieved and its parameters are there. The
    // event counts as handled either way.
    if (gPrinterStockBiDiStatus == kPrinterStockRetrieved && gPrinterStockListParams)
        SetPrinterStocks(*gPrinterStockListParams);
    return noErr;
}
