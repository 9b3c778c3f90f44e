#include "paperoutput/booklet/BookletCreation.h"

#include "paperoutput/PaperOutputControls.h"
#include "paperoutput/booklet/BookletDialogs.h"
#include "specialpages/SpecialPagesConfigured.h"

namespace {

// A booklet is printed on both sides, flipped on the short edge; afterwards the job gets its own sides back.
void FollowLayout(_PaperOutputContext& context, bool wasLaidOut)
{
    const bool isLaidOut = context.isLaidOut();
    context.settings().set(kBookletLayoutKey, isLaidOut);
    if (isLaidOut) {
        if (!wasLaidOut)
            context.duplexFinisherPreviousValue = context.duplex;
        context.duplex = kDuplexShortEdge;
        context.padEnabled = false;
    } else if (wasLaidOut) {
        context.duplex = std::exchange(context.duplexFinisherPreviousValue, std::nullopt).value_or(kDuplexLongEdge);
    }
    EnablePadsItem(context, !isLaidOut && !isSpecialPageConfigured(context.settings()));
    ShowDuplex(context);
}

void TakeFinishing(FinishingSettings& settings, SInt32 fold)
{
    const bool wasBooklet = IsBookletFinishing(std::exchange(settings.foldValue, fold));
    if (IsBookletFinishing(fold)) {
        settings.finishingOptions = kFinishingBooklet;
        settings.staple1Value = settings.staple2Value = settings.stapleCenterValue = kFinishingNone;
        settings.bindValue = settings.holePunchValue = settings.holePunchOptions = settings.zFoldValue = kFinishingNone;
    } else if (wasBooklet) {
        settings.finishingOptions = kFinishingPrinterDefault;
    }
    if (settings.finishingOptions == kFinishingBooklet)
        settings.resetOffset();
}

}  // namespace

void CreateBooklet(_PaperOutputContext& context)
{
    const bool wasLaidOut = context.isLaidOut();
    _BookletCreationParams params{{context}, context.bundle, context.foldValue};
    RunModalBookletCreationDialog(&params, &context);
    static_cast<BookletLayoutSettings&>(context) = params;
    FollowLayout(context, wasLaidOut);
    TakeFinishing(context, params.bookletFinishing);
}
