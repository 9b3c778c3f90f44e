// One watermark: a text or a picture.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/CGContext.h"
#include "platform/graphics/fonts/CGFont.h"

// The print path reads these strings into fields of fixed size; both limits are in bytes.
constexpr size_t kLongestWatermarkString = 511;
constexpr size_t kLongestWatermarkPath = 8191;

enum WatermarkUnits : SInt32 { kWatermarkInches, kWatermarkMillimeters };

// A text watermark has no `filename`, and a picture watermark no `textString`.
struct _WatermarkData {
    std::string textString;
    std::string filename;  // as shown
    std::string filePath;
    std::string fontName;  // the PostScript name
    float xOffset = 0;     // of the text from the middle of the page, in inches
    float yOffset = 0;
    CGColor fontColor = {0, 0, 0, 0};  // a copy of `wellColor`, for the print path
    CGColor wellColor = {0, 0, 0, 0};
    SInt32 angle = 0;                 // degrees, counter-clockwise
    SInt32 density = 0;               // a text's opacity, in percent
    SInt32 scale = 0;                 // in percent; at 100 a pixel of the picture takes a point
    SInt32 units = kWatermarkInches;  // in which the editor shows the offsets
    SInt32 fontSize = 0;

    // From the last layout of the text, for the print path to reproduce: its origin in points, and its glyphs.
    double xPos = 0;
    double yPos = 0;
    std::vector<CGGlyph> glyphs;

    bool isText() const { return !textString.empty(); }
    // Its key in the store and in the ticket.
    const std::string& name() const { return isText() ? textString : filename; }

    bool operator==(const _WatermarkData&) const = default;
};

// Of a new watermark, which has no name yet.
void setDefaultValues(_WatermarkData* record, WatermarkUnits units);
