// XML property lists.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFBase.h"

// The most values that may lie inside one another.
constexpr size_t kDeepestPropertyList = 128;

// NULL, with the reason in `error`, for anything but a whole, well-typed property list of sane depth.
CFTypeRef CFPropertyListCreateFromXMLData(std::string_view xml, std::string* error = nullptr);

// Always well-formed XML: characters that XML forbids are dropped. Empty when `list` holds an object that a property
// list cannot carry, or is nested too deeply to be read back.
std::string CFPropertyListCreateXMLData(CFTypeRef list);
