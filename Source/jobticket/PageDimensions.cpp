/*
 * Hands the page of the session's page format to the shared page variables, then looks that page
 * up among the stock sizes. DimensionsOfPage reads only those variables, so TakePageOfPageFormat
 * has to run before it.
 */
#include "jobticket/PageDimensions.h"

#include <cmath>
#include <utility>

#include "services/Conventions.h"
#include "services/PageVariables.h"
#include "services/settings/PaperSizes.h"
#include "services/ticket/Ticket.h"

void TakePageOfPageFormat(PMPrintSession session)
{
    constexpr Range kQuarterTurns{kPagePortrait, kPageReverseLandscape};
    const auto paper = GetPageFormatPaperSize(session);
    const SInt32 turns = Ticket::PageFormat(session).integer(kPMOrientationKey).value_or(kPMPortrait) - kPMPortrait;
    // A turn outside the range counts as portrait.
    const auto orientation = kQuarterTurns.contains(turns) ? PageOrientation(turns) : kPagePortrait;
    if (paper)
        SetPageVars(static_cast<float>(paper->width), static_cast<float>(paper->height), orientation);
    else
        SetPageVars(kLetterWidth, kLetterLength, kPagePortrait);
}

Dimensions DimensionsOfPage()
{
    const bool isTurned = IsTurned(Orientation);
    // Stock sizes are compared upright: a turned page of 842 by 595 is looked up as 595 by 842,
    // and A4's length is then returned as x.
    const auto [width, length] = isTurned ? std::pair(PageLength, PageWidth) : std::pair(PageWidth, PageLength);
    // The table has whole points, A4 595 by 842 where the sheet is 595.28 by 841.89.
    for (const _PaperSizeSettingMap& paper : CompleteStockSizeMap) {
        if (paper.widthInPoints == std::lround(width) && paper.lengthInPoints == std::lround(length))
            return isTurned ? Dimensions{paper.length, paper.width} : Dimensions{paper.width, paper.length};
    }
    return {};
}
