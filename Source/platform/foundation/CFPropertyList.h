// XML property lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/CFBase.h"

// The most values that may lie inside one another.
constexpr size_t kDeepestPropertyList = 128;

// NULL, with the reason in `error`, for anything but a whole, well-typed property list of sane depth.
//
// With `dropped`, a value that cannot be read costs only itself: a leaf of the wrong form, an unknown element, text
// that is not UTF-8 or names an unknown entity. It is left out (its key, or its place in an array) and named in
// `dropped`, such as "Papers/2/weight (<integer>)". A list whose structure is broken, that declares entities, or that
// is nested too deeply is still refused whole.
CFTypeRef CFPropertyListCreateFromXMLData(std::string_view xml, std::string* error = nullptr,
                                          std::vector<std::string>* dropped = nullptr);
// One line that names `source` and the first few of `dropped`: "SOURCE: left out what could not be read: a (<integer>),
// b (<date>) and 3 more".
std::string DescribeDroppedValues(std::string_view source, const std::vector<std::string>& dropped);

// Always well-formed XML: characters that XML forbids are dropped. Empty when `list` holds an object that a property
// list cannot carry, or is nested too deeply to be read back.
std::string CFPropertyListCreateXMLData(CFTypeRef list);
