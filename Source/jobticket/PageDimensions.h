// The sheet that a paper without a size of its own is written with: the job's page.
#pragma once

#include "platform/printing/PMSession.h"

// 1/100 mm; 0 when not known.
struct Dimensions {
    SInt32 x = 0;
    SInt32 y = 0;

    bool operator==(const Dimensions&) const = default;
};

// The page of the session's page format becomes the job's page.
void TakePageOfPageFormat(PMPrintSession session);

// As the page lies. Nothing for a page of a size that the paper sizes do not have.
Dimensions DimensionsOfPage();
