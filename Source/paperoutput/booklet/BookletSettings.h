// The settings of a booklet, which the Paper/Output and Booklet/Watermark panels both edit.
#pragma once

#include <optional>

#include "paperoutput/PaperOutputKeys.h"
#include "paperoutput/finishing/FinishingValues.h"
#include "platform/foundation/CFBundle.h"
#include "services/ticket/Ticket.h"

struct BookletLayoutSettings {
    SInt32 bookletLayout = kBookletLayoutOff;
    SInt32 bookletOutlines = kBookletOutlinesOff;
    SInt32 bookletNewPaperSize = kUnset;  // that the booklet is fitted to
    SInt32 bookletGutter = kUsualBookletGutter;
    SInt32 bookletCreep = 0;  // in tenths

    bool isLaidOut() const { return bookletLayout == kBookletLayoutOn; }
    bool forcesSize() const { return isLaidOut() && bookletNewPaperSize != kUnset; }
};

struct _BookletCreationParams : BookletLayoutSettings {
    CFBundleRef bundle = nullptr;
    SInt32 bookletFinishing = kFoldNoBookletFinishing;  // a Fold; any but the two of booklets is none
};

constexpr bool IsBookletFinishing(SInt32 fold)
{
    return fold == kFoldBooklet || fold == kFoldBookletAndStaple;
}

// The file name of the picture of such a booklet.
std::string BookletPicture(const _BookletCreationParams& booklet);

// While the layout is off, the other settings stay as they are.
void ReadBookletLayout(const Ticket& ticket, BookletLayoutSettings* settings);
// All but whether it is on. The new paper size goes into the job's stock.
void WriteBookletLayout(const Ticket& ticket, const BookletLayoutSettings& settings);
// A size that a booklet forced on the job's stock goes when the booklet, or its new size, does. The stock's size from
// before is not in the ticket any more. Answers the size taken away.
std::optional<SInt32> ReleaseForcedSize(const Ticket& ticket);
