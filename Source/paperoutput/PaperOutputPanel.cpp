// The Paper/Output panel: its life, and what it does when the user works its controls.
#include "paperoutput/OutputDestination.h"
#include "paperoutput/PaperOutputControls.h"
#include "paperoutput/PaperOutputMaps.h"
#include "paperoutput/PaperOutputTicket.h"
#include "paperoutput/Sides.h"
#include "paperoutput/finishing/FinishingCommands.h"
#include "paperoutput/finishing/FinishingMenu.h"
#include "paperoutput/forms/BackgroundFormDialogs.h"
#include "paperoutput/jobtypes/SavedJobDialog.h"
#include "services/ppd/PPD.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/InterfaceWindow.h"
#include "stock/library/StockLibraries.h"

using namespace PaperOutputControl;

namespace {

constexpr ControlID kJobTypeRow{kPDESignature, 1000};
constexpr ControlID kPaperRow{kPDESignature, 1001};
constexpr ControlID kDuplexRow{kPDESignature, 1002};
constexpr ControlID kFinishingRow{kPDESignature, 1006};
constexpr ControlID kOutputDestinationRow{kPDESignature, 1007};

constexpr FourCharCode kCommandJobType = 'Qjob';

// Serves both a new choice in the pop-up and the set-up button. Job types other than these two
// open no dialog.
void RunJobTypeSetup(_PaperOutputContext& context)
{
    if (context.jobType == kJobTypeSaved)
        RunModalSavedJobDialog(context.bundle, context);
    else if (context.jobType == kJobTypeBackgroundForm)
        RunModalCreateBackgroundFormSetup(context.bundle, &context.backgroundForms, nullptr);
}

void HandleHit(ControlRef control, _PaperOutputContext& context)
{
    const ControlID id = GetControlID(control);
    if (id == kJobTypePopup) {
        // The context changes first, so that the button and the icon follow the new type. The
        // dialog comes last because it is modal, and the panel behind it should already show the
        // choice.
        context.jobType = GetPopupButtonTicketValue(control);
        ShowJobType(context);
        RunJobTypeSetup(context);
    } else if (id == kJobTypeSetupButton) {
        RunJobTypeSetup(context);
    } else if (id == kDuplexPopup) {
        context.duplex = GetPopupButtonTicketValue(control);
        // Sets the pop-up to the value just read from it, which changes nothing there; the call is
        // needed for the icon.
        ShowDuplex(context);
    } else if (id == kOutputDestinationPopup) {
        context.outputDestination = GetPopupButtonTicketValue(control);
    }
}

void HandleCommand(const HICommand& command, _PaperOutputContext& context)
{
    // Comes before the trays are looked at, since EnableOutputDestinations judges them by the
    // context that the command may have changed.
    CarryOutFinishingCommand(command, context);

    ControlRef destinations = context.control(kOutputDestinationPopup);
    // On false the pop-up goes to its first item, menu items being counted from 1, and the context
    // takes that item's value. Without the second step the ticket would get a tray other than the
    // one on show.
    if (!EnableOutputDestinations(destinations, context)) {
        SetControlValue(destinations, 1);
        context.outputDestination = GetPopupButtonTicketValue(destinations);
    }
    ShowFinishing(context);
}

// The stock menu's commands come here too, after they have changed the stock.
OSStatus pdeShellPaperOutputEventHandler(const Event& event, _PaperOutputContext& context)
{
    // Runs before the event is dealt with, so a finishing command meets the gates of the present
    // stock.
    ApplyStockGates(GetFinishingMenu(context), *context.jobStock, context);
    if (event.type == kEventControlHit)
        HandleHit(event.control, context);
    else
        HandleCommand(event.command, context);
    // Lets the event travel on to other handlers, whatever was done with it here.
    return eventNotHandledErr;
}

void SetUpSummaries(_PaperOutputContext& context)
{
    SetupTextViewControl(context.control(kPaperSummary), kSummaryFontSize);
    SetupTextViewControl(context.control(kFinishingSummary), kSummaryFontSize);
    // A borrowed pointer to a view that Close disposes of, so it is set again each time the views
    // are set up.
    context.stockMenuData.summaryView = context.control(kPaperSummary);
}

void FillMenus(_PaperOutputContext& context)
{
    PopulatePopupButtonFromMap(context.bundle, context.control(kJobTypePopup), JobTypeMap, kJobContextJob,
                               kCommandJobType);
    PopulatePopupButtonFromMap(context.bundle, context.control(kDuplexPopup), DuplexMap);
    PPDPopulatePopupWithChoices(context.control(kOutputDestinationPopup), PPDGetCurrent(), "OutputBin", true);
    InitializeFinishingMenuButton(context.control(kFinishingMenuButton), context.bundle);

    // The stock menu gets its icon through stockMenuData, so this has to be in place before the
    // button is initialized with it.
    context.stockMenuData.iconControl = context.control(kPaperIcon);
    InitializeStockMenuButton(context.control(kStockMenuButton), context.stockMenuData);
}

OSStatus Initialize(_PaperOutputContext& context)
{
    OpenStockLibrary();
    // Every job starts without a booklet layout, whatever the last one had, and so without the size that it forced.
    context.settings().set(kBookletLayoutKey, false);
    // The record lives in a variable of the process, not in the context, so it would otherwise
    // outlast the job and hand its sides to the next one.
    ForgetSidesBeforeBooklet();
    ReleaseForcedSize(context.settings());
    return noErr;
}

OSStatus Build(_PaperOutputContext& context)
{
    if (LoadViewsStacked(context.bundle, "Paper_Output", "Panel",
                         {kJobTypeRow, kPaperRow, kDuplexRow, kFinishingRow, kOutputDestinationRow},
                         context.pane) != noErr)
        return noErr;

    if (context.isLaidOut())
        context.duplex = kDuplexLongEdge;
    // The pop-ups need their items before ShowSettings can select among them, and the summaries
    // need their text set-up before they are filled.
    FillMenus(context);
    SetUpSummaries(context);
    ShowSettings(context);

    // Installed once the controls are filled and show the job's settings.
    context.handlers.install(context.pane, {kEventControlHit, kEventCommandProcess}, pdeShellPaperOutputEventHandler,
                             context);
    // The paper icon is not in the list: it was handed to the stock menu in FillMenus.
    for (const ControlID icon : {kJobTypeIcon, kDuplexIcon, kFinishingIcon})
        context.handlers.install(context.control(icon), {kEventControlDraw}, pdeShellPaperOutputDrawIconEventHandler,
                                 context);
    return noErr;
}

// Undoes Close: makes the two summary views again where they stood and fills them. The other
// controls were left alone and still hold their values.
OSStatus Reopen(_PaperOutputContext& context)
{
    const auto recreate = [&](ControlID id, Rect bounds) {
        // A view that is still there is kept, so no second control gets the same ID.
        if (!context.control(id))
            SetControlID(CreateControl(context.pane, ControlKind::UserPane, bounds), id);
    };
    recreate(kPaperSummary, context.paperSummaryBounds);
    recreate(kFinishingSummary, context.finishingSummaryBounds);
    SetUpSummaries(context);
    ShowStock(context.stockMenuData);
    ShowFinishing(context);
    return noErr;
}

// Disposes of the two summary views and keeps their bounds for Reopen. When a view is already gone
// its saved bounds stay untouched, so closing twice does no harm to them.
OSStatus Close(_PaperOutputContext& context)
{
    const auto dispose = [&](ControlID id, Rect& bounds) {
        if (ControlRef view = context.control(id)) {
            // Read before the control is disposed of, as it cannot be asked afterwards.
            bounds = GetControlBounds(view);
            DisposeControl(view);
        }
    };
    dispose(kPaperSummary, context.paperSummaryBounds);
    dispose(kFinishingSummary, context.finishingSummaryBounds);
    // The view is gone, and the stock menu must not write to it before Reopen supplies a new one.
    context.stockMenuData.summaryView = nullptr;
    return noErr;
}

// The ticket functions can run before build has made any controls; ShowSettings checks for that.
constexpr PanelDefinition<_PaperOutputContext> kPanel{
    .titleKey = "PaperOutput",
    .initialize = Initialize,
    .readTicket = ReadPaperOutputTicket,
    .writeTicket = WritePaperOutputTicket,
    .build = Build,
    .reopen = Reopen,
    .close = Close,
};

}  // namespace

BUNDLE_EXPORT OSStatus GetPaperOutputPanelInterface(PanelInterface** out)
{
    return GetPanelInterface<_PaperOutputContext, kPanel>(out);
}
