/*
 * Writes a one-page PDF by drawing it into memory and handing the finished bytes to the consumer
 * in one call. Reading drains a provider into memory and parses the bytes into a PDFPages, which
 * the document object owns and which then answers for the first page's size and picture.
 */
#include "platform/graphics/CGPDF.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "platform/foundation/Ref.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/pdf/PDFPages.h"

namespace {

struct Document final : CFTypeOf<CFTypeID::PDFDocument> {
    explicit Document(std::unique_ptr<PDFPages> pages) : pages(std::move(pages)) {}

    const std::unique_ptr<PDFPages> pages;
};

const PDFPages& PagesOf(CGPDFDocumentRef document)
{
    return *static_cast<const Document*>(document)->pages;
}

}  // namespace

OSStatus CGPDFWritePage(CGDataConsumer consumer, double width, double height,
                        const std::function<void(CGContextRef)>& draw)
{
    constexpr int kPointsPerInch = 72;
    // Put this way round so that a NaN is refused too.
    if (!(width >= 1 && height >= 1))
        return paramErr;

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    // At 72 dots per inch one painter unit is one point, the unit of `width` and `height`.
    writer.setResolution(kPointsPerInch);
    writer.setPageLayout(
        {QPageSize({width, height}, QPageSize::Point, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});

    QPainter painter;
    if (!painter.begin(&writer))
        return ioErr;
    // Maps y to height - y: on a page 800 high, 0 lands on the bottom edge and 800 on the top.
    painter.setTransform({1, 0, 0, -1, 0, height});
    CGContext context{painter};
    draw(&context);
    // Completes the PDF in `file`, so it has to come before the size is taken.
    painter.end();

    const auto size = static_cast<size_t>(file.size());
    return consumer.callbacks.putBytes(consumer.info, file.data().constData(), size) == size ? noErr : ioErr;
}

CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProvider provider)
{
    QByteArray data;
    char block[16384];
    provider.callbacks.rewind(provider.info);
    while (const size_t count = provider.callbacks.getBytes(provider.info, block, sizeof block))
        data.append(block, static_cast<qsizetype>(count));

    auto pages = ReadPDFPages(data);
    return pages ? new Document(std::move(pages)) : nullptr;
}

CGRect CGPDFDocumentGetMediaBox(CGPDFDocumentRef document)
{
    const QSizeF size = document ? PagesOf(document).firstPageSize() : QSizeF(0, 0);
    return {0, 0, size.width(), size.height()};
}

void CGContextDrawPDFPage(CGContextRef context, CGRect rect, CGPDFDocumentRef document)
{
    if (!context || !document)
        return;
    // In device pixels, to stay sharp: 100 by 50 at a ratio of 2 is rendered as 200 by 100.
    const QSizeF pixels = ToQRect(rect).size() * context->painter.device()->devicePixelRatioF();
    context->painter.drawImage(ToQRect(rect), PagesOf(document).renderFirstPage(pixels.toSize()));
}
