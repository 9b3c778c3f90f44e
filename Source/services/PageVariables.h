// The page that a job is printed on, in points, kept for the whole process. The PostScript page routines work on it,
// and the job ticket export gives it to a paper that has no size of its own.
#pragma once

#include "platform/Types.h"

enum PageOrientation : SInt32 { kPagePortrait, kPageLandscape, kPageReversePortrait, kPageReverseLandscape };

// Until a job's page is known, the page is Letter.
constexpr float kLetterWidth = 612;
constexpr float kLetterLength = 792;

// As the page lies in its orientation: a landscape page is wider than long.
inline float PageWidth = kLetterWidth;
inline float PageLength = kLetterLength;
inline SInt32 Orientation = kPagePortrait;

constexpr bool IsTurned(SInt32 orientation)
{
    return orientation == kPageLandscape || orientation == kPageReverseLandscape;
}

// Of a paper as it stands upright.
inline void SetPageVars(float width, float length, PageOrientation orientation)
{
    PageWidth = IsTurned(orientation) ? length : width;
    PageLength = IsTurned(orientation) ? width : length;
    Orientation = orientation;
}
