// A fax cover sheet as a one-page PDF: sender, recipients and notes, with a watermark over them.
#pragma once

#include <string_view>

#include "panels/watermark/Watermark.h"
#include "platform/graphics/CGPDF.h"

// One without a text is left out; the label may be empty.
struct FaxCoverSection {
    std::string_view label;
    std::string_view text;
};

// What does not fit above the bottom margin is left out.
OSStatus DrawFaxCover(CGDataConsumer consumer, CGRect page, FaxCoverSection sender, FaxCoverSection recipients,
                      FaxCoverSection notes, const _WatermarkData* watermark);
