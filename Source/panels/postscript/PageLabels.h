// For a PostScript print filter: a security label at the top and the bottom of each page. All write to standard output.
#pragma once

#include <string_view>

#include "platform/Types.h"

// Defines ESPrc, ESPrf and ESPrs, which clip to, fill and stroke a rectangle at any language level.
void WriteCommon();

// Defines ESPwl, which draws the environment's CLASSIFICATION and the label, either of which may be missing.
void WriteLabelProlog(std::string_view label, float bottom, float top, float width);

// Draws them, upright for a page of that PageOrientation.
void WriteLabels(SInt32 orientation);
