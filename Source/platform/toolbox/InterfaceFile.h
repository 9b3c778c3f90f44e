// Interface files: Resources/<name>.json holds the layout of one or more windows. Resources/README.md has the format.
#pragma once

#include <string_view>

#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/Handles.h"

constexpr OSStatus kIBCarbonRuntimeCantFindNibFile = -10960;  // missing, or not JSON
constexpr OSStatus kIBCarbonRuntimeCantFindObject = -10962;   // no such window, or one that cannot be built

// The window is hidden, and the caller's to dispose.
OSStatus CreateWindowFromNib(CFBundleRef bundle, std::string_view file, std::string_view name, WindowRef* window);
