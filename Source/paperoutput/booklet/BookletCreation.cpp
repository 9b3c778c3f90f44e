/*
 * Runs the booklet dialog on its own parameters, copies the layout back into the context, and
 * brings sides, pads and finishing into line with it.
 */
#include "paperoutput/booklet/BookletCreation.h"

#include "paperoutput/PaperOutputControls.h"
#include "paperoutput/Sides.h"
#include "paperoutput/booklet/BookletDialogs.h"
#include "specialpages/SpecialPagesConfigured.h"

void FollowBookletLayout(_PaperOutputContext& context, bool wasLaidOut)
{
    const bool isLaidOut = context.isLaidOut();
    context.settings().set(kBookletLayoutKey, isLaidOut);
    if (isLaidOut) {
        // Only the switch from off to on is recorded; with the layout already on, duplex holds the
        // booklet's value and not the job's own.
        if (!wasLaidOut)
            RememberSidesBeforeBooklet(context.duplex);
        context.duplex = kDuplexShortEdge;
        context.padEnabled = false;
    } else if (wasLaidOut) {
        context.duplex = TakeSidesBeforeBooklet().value_or(kDuplexLongEdge);
    }
    EnablePadsItem(context, !isLaidOut && !isSpecialPageConfigured(context.settings()));
    ShowDuplex(context);
}

namespace {

void TakeFinishing(FinishingSettings& settings, SInt32 fold)
{
    // The exchange stores the new fold and tests the old one in a single step.
    const bool wasBooklet = IsBookletFinishing(std::exchange(settings.foldValue, fold));
    if (IsBookletFinishing(fold)) {
        settings.finishingOptions = kFinishingBooklet;
        settings.staple1Value = settings.staple2Value = settings.stapleCenterValue = kFinishingNone;
        settings.bindValue = settings.holePunchValue = settings.holePunchOptions = settings.zFoldValue = kFinishingNone;
    } else if (wasBooklet) {
        // Reset only when leaving a booklet fold, so other finishing choices survive the dialog.
        settings.finishingOptions = kFinishingPrinterDefault;
    }
    if (settings.finishingOptions == kFinishingBooklet)
        settings.resetOffset();
}

}  // namespace

void CreateBooklet(_PaperOutputContext& context)
{
    // Read before the dialog's result replaces the layout, as FollowBookletLayout needs the state
    // on both sides of the change.
    const bool wasLaidOut = context.isLaidOut();
    _BookletCreationParams params{{context}, context.bundle, context.foldValue};
    RunModalBookletCreationDialog(&params, &context);
    static_cast<BookletLayoutSettings&>(context) = params;
    FollowBookletLayout(context, wasLaidOut);
    TakeFinishing(context, params.bookletFinishing);
}
