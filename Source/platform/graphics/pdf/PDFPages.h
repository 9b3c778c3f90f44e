// Private to the layer: the pages of a PDF document, read by a module of their own. The library that reads PDF is
// large, and most print dialogs never show a page, so the layer loads the module when it first reads a document.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <memory>

class PDFPages {
public:
    PDFPages() = default;
    PDFPages(const PDFPages&) = delete;
    PDFPages& operator=(const PDFPages&) = delete;
    virtual ~PDFPages() = default;

    // In points.
    virtual QSizeF firstPageSize() const = 0;
    virtual QImage renderFirstPage(QSize pixels) const = 0;
};

// The module's one entry: NULL for data with no page.
extern "C" {
using CreatePDFPagesFunction = PDFPages* (*)(const QByteArray& data);
}
constexpr char kCreatePDFPagesName[] = "CreatePDFPages";
constexpr char kPDFModuleName[] = "libpde-pdf.so";

// Loads the module, once, from beside the layer's library; NULL and a line on standard error when it cannot.
std::unique_ptr<PDFPages> ReadPDFPages(const QByteArray& data);
