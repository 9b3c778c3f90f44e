// The dialog in which a watermark's font and size are chosen.
#pragma once

#include "panels/watermark/Watermark.h"
#include "platform/foundation/CFBundle.h"

// The record changes only on OK.
OSStatus RunModalFontPanelDialog(CFBundleRef bundle, _WatermarkData* record);

// By full name, with runs of digits taken as numbers: "Sans 9" comes before "Sans 10".
bool ATSFontComparator(const FontNames& one, const FontNames& other);
