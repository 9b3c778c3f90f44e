// The dialog that has the printed sets bound into pads.
#pragma once

#include "paperoutput/PaperOutputContext.h"

struct _PadPrintCreationParam : PadSettings {
    Stock* stock;  // of a blank back cover; edited in place, also when the dialog is cancelled
    CFBundleRef bundle;
};

// Cancel switches pads off. The other settings mean something only while they are on.
OSStatus RunModalPadPrintDialog(_PadPrintCreationParam* param);
