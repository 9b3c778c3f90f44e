// One-page PDF documents, written to and read from wherever the caller keeps them.
#pragma once

#include <functional>

#include "platform/graphics/CGContext.h"

// Each answers how many bytes it moved.
struct CGDataConsumerCallbacks {
    size_t (*putBytes)(void* info, const void* buffer, size_t count);
};
struct CGDataProviderCallbacks {
    size_t (*getBytes)(void* info, void* buffer, size_t count);
    void (*rewind)(void* info);
};

struct CGDataConsumer {
    void* info;
    CGDataConsumerCallbacks callbacks;
};
struct CGDataProvider {
    void* info;
    CGDataProviderCallbacks callbacks;
};

// The page measures `width` by `height` points, and `draw` gets its context.
OSStatus CGPDFWritePage(CGDataConsumer consumer, double width, double height,
                        const std::function<void(CGContextRef)>& draw);

using CGPDFDocumentRef = const CFTypeOf<CFTypeID::PDFDocument>*;

// Reads all that the provider has. NULL when that is no document with a page.
CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProvider provider);
// Of the first page, in points.
CGRect CGPDFDocumentGetMediaBox(CGPDFDocumentRef document);

// The first page, scaled to fill `rect`. Where nothing is drawn on it, it is transparent.
void CGContextDrawPDFPage(CGContextRef context, CGRect rect, CGPDFDocumentRef document);
