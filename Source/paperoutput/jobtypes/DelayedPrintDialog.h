// The dialog that asks at what time of day a delayed job is to print.
#pragma once

#include "platform/foundation/CFBundle.h"

// `*time` is in seconds since 1 January 1904, local time. On OK it becomes the next moment with the chosen time of day.
OSStatus RunModalDelayedPrintSetup(CFBundleRef bundle, SInt64* time);
