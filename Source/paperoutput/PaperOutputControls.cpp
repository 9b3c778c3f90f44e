/*
 * Carries the context's settings into the panel's controls. ShowJobType, ShowDuplex and
 * ShowFinishing set a pop-up, button, menu or summary and then invalidate the icon beside it; the
 * picture is picked later, in the draw handler, from the state that holds by then. ShowSettings
 * applies the stock's rules first and then runs them all, so it suits a context that has changed
 * as a whole, as after a ticket was read.
 */
#include "paperoutput/PaperOutputControls.h"

#include "paperoutput/OutputDestination.h"
#include "paperoutput/Sides.h"
#include "paperoutput/finishing/FinishingCommands.h"
#include "paperoutput/finishing/FinishingMenu.h"
#include "paperoutput/finishing/display/FinishingIcon.h"
#include "paperoutput/finishing/display/FinishingSummary.h"
#include "services/ppd/PPD.h"
#include "services/settings/Localization.h"
#include "services/ui/ControlUtilities.h"
#include "specialpages/SpecialPagesConfigured.h"
#include "stock/menu/StockSummary.h"

using namespace PaperOutputControl;

namespace {

constexpr KeywordRow kJobTypePictures[] = {
    {"JobType_NormalPrint.gif", kJobTypeNormal},  {"JobType_HoldJob.gif", kJobTypeHold},
    {"JobType_SavedJob.gif", kJobTypeSaved},      {"JobType_Fax.gif", kJobTypeFax},
    {"JobType_SecurePrint.gif", kJobTypeSecure},  {"JobType_DelayPrint.gif", kJobTypeDelayed},
    {"JobType_SampleSet.gif", kJobTypeSampleSet}, {"JobType_BackgroundForm.gif", kJobTypeBackgroundForm},
};

SInt32 ShownDuplex(const _PaperOutputContext& context)
{
    return context.isLaidOut() ? kDuplexLongEdge : context.duplex;
}

PictureLayers IconLayers(ControlID icon, const _PaperOutputContext& context)
{
    if (icon == kFinishingIcon)
        return FinishingIconLayers(context, context.isLaidOut());
    // Taken from the pop-up and not from the context, so the icon matches the item on show.
    // ShowJobType therefore sets the pop-up as well as invalidating the icon.
    if (icon == kJobTypeIcon)
        return PictureFor(kJobTypePictures, GetPopupButtonTicketValue(context.control(kJobTypePopup)));
    return PictureFor(kDuplexPictures, ShownDuplex(context));
}

}  // namespace

MenuRef GetFinishingMenu(const _PaperOutputContext& context)
{
    return GetControlMenu(context.control(kFinishingMenuButton));
}

void EnablePadsItem(const _PaperOutputContext& context, bool enabled)
{
    MenuRef menu = GetFinishingMenu(context);
    SetMenuItemEnabled(menu, FindMenuItemWithCommand(menu, kCommandPads), enabled);
}

bool JobTypeHasSetup(SInt32 jobType)
{
    // Leans on the numeric order of JobType: fax, 5, lies between saved, 3, and delayed, 7, while
    // background forms, 9, lie outside and need their own test. Renumbering the enum changes the
    // answer.
    return Range{kJobTypeSaved, kJobTypeDelayed}.contains(jobType) || jobType == kJobTypeBackgroundForm;
}

void ShowJobType(const _PaperOutputContext& context)
{
    SetPopupButtonToTicketValue(context.control(kJobTypePopup), context.jobType);
    SetControlEnabled(context.control(kJobTypeSetupButton), JobTypeHasSetup(context.jobType));
    InvalidateControl(context.control(kJobTypeIcon));
}

void ShowDuplex(const _PaperOutputContext& context)
{
    SetPopupButtonToTicketValue(context.control(kDuplexPopup), ShownDuplex(context));
    SetControlEnabled(context.control(kDuplexPopup), !context.isLaidOut());
    InvalidateControl(context.control(kDuplexIcon));
}

void ShowFinishing(const _PaperOutputContext& context)
{
    MarkFinishingMenu(GetFinishingMenu(context), context);
    UpdateSummaryTextView(context.control(kFinishingSummary), CreateFinishingString(context));
    InvalidateControl(context.control(kFinishingIcon));
}

void ShowSettings(_PaperOutputContext& context)
{
    // ReadPaperOutputTicket calls this after every read, also while the panel has not been opened.
    if (!context.opened)
        return;

    // The gates get the context itself, so they run before any of it is shown.
    ApplyStockGates(GetFinishingMenu(context), *context.jobStock, context);
    EnablePadsItem(context, !isSpecialPageConfigured(context.settings()));

    ShowJobType(context);
    ShowStock(context.stockMenuData);
    ShowDuplex(context);
    ShowFinishing(context);
    ShowOutputDestination(context.control(kOutputDestinationPopup), context.outputDestination);
    EnableOutputDestinations(context.control(kOutputDestinationPopup), context);
}

OSStatus AppendSeparatorSummary(ControlRef view, CFBundleRef bundle, SInt32 separatorMode, const Stock& stock)
{
    constexpr char kOption[] = "MediaColor";
    if (!view || !bundle)
        return paramErr;
    // Other modes, kNoSeparators among them, leave the summary as it is and count as success.
    if (separatorMode != kBlankSeparators && separatorMode != kPrintedSeparators)
        return noErr;

    // The printer's own wording for the colour comes first, and the stock's colour text stands in
    // where the PPD has none.
    const auto color = PPDCopyChoiceText(PPDGetCurrent(), kOption, PPDChoiceForTicketValue(kOption, stock.color()));
    const std::string line = LabelledValue(bundle, "Separators", color.value_or(StockColorText(bundle, stock)));
    // Appends to the text already in the view, so a second call adds a second line; the summary
    // has to be set afresh before each use.
    return UpdateSummaryTextView(view, Format("%@\n- %@", GetControlText(view), line));
}

OSStatus pdeShellPaperOutputDrawIconEventHandler(const Event& event, _PaperOutputContext& context)
{
    // Draws, and still reports the event as not handled so that it goes on to the next handler.
    DrawImageLayers(IconLayers(GetControlID(event.control), context), event.control);
    return eventNotHandledErr;
}
