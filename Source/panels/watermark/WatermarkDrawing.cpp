/*
 * Turns a record into marks on a page, or into the numbers that let the same text be placed again.
 * Layout and drawing go through the same two steps, a line made from the record's font and then an
 * origin worked out from its turned image, so the stored origin agrees with what is drawn.
 * Pictures are read from their path at each drawing and leave nothing in the record.
 */
#include "panels/watermark/WatermarkDrawing.h"

#include <cmath>

#include "platform/graphics/fonts/TextLine.h"

namespace {

constexpr double kPointsPerInch = 72;

TextLine LayOutText(const _WatermarkData& record)
{
    auto font = Adopt(CGFontCreateWithPostScriptName(record.fontName));
    if (!font)
        font = Adopt(CGFontCreateDefault());
    return ATSULayOutLine(font, record.fontSize, record.textString);
}

// The print path computes in 16.16 fixed point, from an image measured in whole points.
CGPoint TextOrigin(const TextLine& line, CGRect page, const _WatermarkData& record)
{
    const auto origin = [](double middle, double inches, double inkStart, double inkSize) {
        constexpr double kFixedOne = 65536;
        // For a page middle of 306, an offset of half an inch and ink from -10.3 to 90.3, the ink
        // widens to -11 and 91, its middle is 40, and the origin is 306 + 36 - 40 = 302.
        const double inkMiddle = std::trunc((std::floor(inkStart) + std::ceil(inkStart + inkSize)) / 2);
        return std::trunc((middle + inches * kPointsPerInch) * kFixedOne) / kFixedOne - inkMiddle;
    };
    const CGRect ink = ATSUMeasureTextImage(line, record.angle);
    return {origin(page.center().x, record.xOffset, ink.x, ink.width),
            origin(page.center().y, record.yOffset, ink.y, ink.height)};
}

void DrawPicture(CGContextRef context, CGRect page, const _WatermarkData& record)
{
    const auto image = Adopt(CGImageCreateWithFile(record.filePath));
    const double width = CGImageGetWidth(image) * (record.scale / 100.0);
    const double height = CGImageGetHeight(image) * (record.scale / 100.0);
    CGContextDrawImage(context, {page.center().x - width / 2, page.center().y - height / 2, width, height}, image);
}

}  // namespace

void LayOutWatermark(CGRect page, _WatermarkData* record)
{
    if (!record->isText())
        return;
    const TextLine line = LayOutText(*record);
    // Without glyphs there is no image to centre, so the record keeps the glyphs and origin it
    // had.
    if (line.glyphs.empty())
        return;
    const CGPoint origin = TextOrigin(line, page, *record);
    record->glyphs = line.glyphs;
    record->xPos = origin.x;
    record->yPos = origin.y;
}

void DrawWatermark(CGContextRef context, CGRect page, const _WatermarkData* record)
{
    if (!record)
        return;
    if (record->isText()) {
        const TextLine line = LayOutText(*record);
        ATSUDrawText(context, line, TextOrigin(line, page, *record), record->angle, record->wellColor);
    } else if (!record->filename.empty()) {
        DrawPicture(context, page, *record);
    }
}
