// A page with a watermark on it, shown in a pane. The page is a real PDF, made when it is next drawn.
#pragma once

#include "panels/watermark/MemoryBuffer.h"
#include "panels/watermark/Watermark.h"
#include "platform/foundation/Ref.h"
#include "platform/toolbox/Handles.h"

class WatermarkPreview {
public:
    // A record without a name gives a blank page.
    void set(CGRect page, const _WatermarkData& record);

    // Inside the pane's draw handler: the page, framed, as large as fits.
    void draw(ControlRef pane);

private:
    void render();

    CGRect shownPage;
    _WatermarkData shownRecord;
    _MemoryConsumer memory;
    Ref<CGPDFDocumentRef> document;  // NULL until it is needed
};
