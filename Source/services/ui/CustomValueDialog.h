// A dialog that asks for one text.
#pragma once

#include <string>

#include "platform/foundation/CFBundle.h"

// `*text` is what the field starts with; it is empty after Cancel.
OSStatus RunModalCustomValueDialog(CFBundleRef bundle, SInt32 minimumLength, SInt32 maximumLength, std::string* text,
                                   SInt16* result);
