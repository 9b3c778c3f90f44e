/*
 * Clears the whole record before filling in defaults, so no name, path, offset or glyph of an
 * earlier watermark survives.
 */
#include "panels/watermark/Watermark.h"

void setDefaultValues(_WatermarkData* record, WatermarkUnits units)
{
    constexpr CGColor kBlue{0, 0, 1};
    *record = {};
    record->fontName = "ArialMT";
    record->fontSize = 72;
    record->fontColor = record->wellColor = kBlue;
    record->angle = 45;
    record->density = 25;
    record->scale = 100;
    record->units = units;
}
