// The page that the PostScript routines work on, in points. The job ticket export takes it for a stock without a size.
#pragma once

#include "platform/Types.h"

enum PageOrientation : SInt32 { kPagePortrait, kPageLandscape, kPageReversePortrait, kPageReverseLandscape };

// Until a job's page is known, the page is Letter.
constexpr float kLetterWidth = 612;
constexpr float kLetterLength = 792;

inline float PageWidth = kLetterWidth;
inline float PageLength = kLetterLength;
inline SInt32 Orientation = kPagePortrait;
