// The dialog in which a watermark is made or changed, with a preview.
#pragma once

#include "panels/watermark/Watermark.h"
#include "platform/foundation/CFBundle.h"

// A record without a name starts from the defaults. On OK it has a name that can be stored, and its text is laid out
// on `page`; otherwise it is untouched. The editor never writes the store.
OSStatus RunModalWatermarkEditorDialog(CFBundleRef bundle, _WatermarkData* record, CGRect page, SInt16* item);
