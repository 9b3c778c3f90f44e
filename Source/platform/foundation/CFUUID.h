// Universally unique identifiers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/foundation/CFBase.h"

using CFUUIDRef = const CFTypeOf<CFTypeID::UUID>*;
using CFUUIDBytes = std::array<UInt8, 16>;

// A new, random one.
CFUUIDRef CFUUIDCreate();
// From "BDB091F4-E57F-11D3-B5CC-0050E4603277", in either case; NULL for any other form.
CFUUIDRef CFUUIDCreateFromString(std::string_view text);
CFUUIDRef CFUUIDCreateFromUUIDBytes(CFUUIDBytes bytes);
CFUUIDBytes CFUUIDGetUUIDBytes(CFUUIDRef uuid);
// In upper case.
std::string CFUUIDGetString(CFUUIDRef uuid);
