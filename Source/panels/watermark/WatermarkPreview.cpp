/*
 * Caches one page as a PDF in memory and paints it scaled into a pane. Setting a different page or
 * record only drops the document; the next draw writes the PDF into the memory block, opens it
 * from there and keeps it for later draws.
 */
#include "panels/watermark/WatermarkPreview.h"

#include <algorithm>
#include <cmath>

#include "panels/watermark/WatermarkDrawing.h"
#include "platform/toolbox/Controls.h"

void WatermarkPreview::set(CGRect page, const _WatermarkData& record)
{
    if (page == shownPage && record == shownRecord)
        return;
    shownPage = page;
    shownRecord = record;
    document = nullptr;
}

void WatermarkPreview::render()
{
    // Writing starts over at the front, and the block keeps the size it has grown to. The former
    // document must be gone by now, as it was read from these bytes.
    memory.writeOffset = 0;
    CGPDFWritePage({&memory, kMemoryConsumerCallbacks}, shownPage.width, shownPage.height, [&](CGContextRef context) {
        CGContextFillRect(context, shownPage, kCGColorWhite);
        CGContextSetAlpha(context, shownRecord.isText() ? shownRecord.density / 100.0 : 1);
        DrawWatermark(context, shownPage, &shownRecord);
    });
    document = Adopt(CGPDFDocumentCreateWithProvider({&memory, kMemoryProviderCallbacks}));
}

void WatermarkPreview::draw(ControlRef pane)
{
    constexpr double kFrameWidth = 2.5;  // in points of the page, all of it inside the edge

    if (!document)
        render();
    if (!document)
        return;

    const CGRect page = CGPDFDocumentGetMediaBox(document);
    const Rect bounds = GetControlBounds(pane);
    // A page of 612 by 792 in a pane of 200 by 200 is scaled by 0.2525 to 155 by 200, with its
    // left edge at 22.
    const double scale = std::min(bounds.width() / page.width, bounds.height() / page.height);
    const double width = std::round(page.width * scale);
    const double height = std::round(page.height * scale);
    const CGRect shown{std::floor((bounds.width() - width) / 2), std::floor((bounds.height() - height) / 2), width,
                       height};

    CGContextRef context = GetControlDrawingContext(pane);
    CGContextDrawPDFPage(context, shown, document);
    // A stroke lies half on each side of its path, so the inset of half a line keeps it within the
    // page. The line never gets thinner than 1.
    const double line = std::max(kFrameWidth * scale, 1.0);
    CGContextStrokeRect(context, shown.insetBy(line / 2), kCGColorBlack, line);
}
