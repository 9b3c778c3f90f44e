// The page that the PostScript routines work on, in points. The job ticket export takes it for a stock without a size.
#pragma once

#include "platform/Types.h"

enum PageOrientation : SInt32 { kPagePortrait, kPageLandscape, kPageReversePortrait, kPageReverseLandscape };

inline float PageWidth = 612;
inline float PageLength = 792;
inline SInt32 Orientation = kPagePortrait;
