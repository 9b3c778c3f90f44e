#include "panels/watermark/FaxCover.h"

#include "panels/watermark/WatermarkDrawing.h"
#include "platform/graphics/fonts/TextLine.h"

namespace {

// All in points.
constexpr double kMargin = 31;
constexpr double kHeadRoom = 72;
constexpr double kSectionGap = 12;
constexpr double kFontSize = 12;

constexpr CGColor kInk{255 / 65535.0, 255 / 65535.0, 255 / 65535.0};

// `*penY` is the bottom of the line before.
void RenderWrappingText(CGContextRef context, CGFontRef font, std::string_view text, CGRect area, double* penY)
{
    while (!text.empty()) {
        const std::string_view part = text.substr(0, ATSUBreakLine(font, kFontSize, text, area.width));
        const TextLine line = ATSULayOutLine(font, kFontSize, part.substr(0, part.find_first_of("\r\n")));
        const double baseline = *penY - line.ascent;
        *penY = baseline - line.descent;
        if (*penY < area.y)
            return;
        ATSUDrawText(context, line, {area.x, baseline}, 0, kInk);
        text.remove_prefix(part.size());
    }
}

}  // namespace

OSStatus DrawFaxCover(CGDataConsumer consumer, CGRect page, FaxCoverSection sender, FaxCoverSection recipients,
                      FaxCoverSection notes, const _WatermarkData* watermark)
{
    const auto labelFont = Adopt(CGFontCreateDefault(true));
    const auto textFont = Adopt(CGFontCreateDefault());
    const CGRect area = page.insetBy(kMargin);

    return CGPDFWritePage(consumer, page.width, page.height, [&](CGContextRef context) {
        CGContextFillRect(context, page, kCGColorWhite);
        double penY = area.y + area.height - kHeadRoom;
        for (const FaxCoverSection& section : {sender, recipients, notes}) {
            if (section.text.empty())
                continue;
            RenderWrappingText(context, labelFont, section.label, area, &penY);
            RenderWrappingText(context, textFont, section.text, area, &penY);
            penY -= kSectionGap;
        }
        if (watermark) {
            CGContextSetAlpha(context, watermark->density / 100.0);
            DrawWatermark(context, page, watermark);
        }
    });
}
