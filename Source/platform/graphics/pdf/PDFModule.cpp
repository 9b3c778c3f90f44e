// The module that reads PDF documents for the layer (PDFPages.h).
#include <QBuffer>
#include <QPdfDocument>

#include "platform/graphics/pdf/PDFPages.h"

namespace {

class QtPDFPages final : public PDFPages {
public:
    explicit QtPDFPages(const QByteArray& contents) : bytes(contents)
    {
        data.open(QIODevice::ReadOnly);
        document.load(&data);
    }

    bool hasPages() const { return document.pageCount() > 0; }
    QSizeF firstPageSize() const override { return document.pagePointSize(0); }
    QImage renderFirstPage(QSize pixels) const override { return document.render(0, pixels); }

private:
    // The order matters: the buffer reads from `bytes` and the document from the buffer, so the
    // document must be destroyed first and `bytes` last.
    QByteArray bytes;
    QBuffer data{&bytes};
    mutable QPdfDocument document{nullptr};
};

}  // namespace

extern "C" __attribute__((visibility("default"))) PDFPages* CreatePDFPages(const QByteArray& data)
{
    auto pages = std::make_unique<QtPDFPages>(data);
    // Turning away documents without pages here means that page 0 exists for the other methods.
    // The caller owns the result.
    return pages->hasPages() ? pages.release() : nullptr;
}
