// Puts a watermark on a page. Pages are in points, with y upwards.
#pragma once

#include "panels/watermark/Watermark.h"

// Gives a text watermark the glyphs and the origin that it has on this page.
void LayOutWatermark(CGRect page, _WatermarkData* record);

// A text is turned and then centred on the middle of the page, moved by its offsets. A picture is only scaled and
// centred, and left out when it cannot be read. The caller sets the opacity.
void DrawWatermark(CGContextRef context, CGRect page, const _WatermarkData* record);
