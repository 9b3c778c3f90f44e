// The `expect` step, and the paths by which it names a value inside another.
#pragma once

#include <string>
#include <vector>

#include "platform/foundation/CFBase.h"

class Run;

void Expect(Run& run, const std::vector<std::string>& words);

// The value at a path such as "key/inner key/2", as `expect` compares it: a text, a number, "true" or "false", the
// length of a list or a dictionary, or "absent".
std::string ValueAt(CFTypeRef propertyList, const std::string& path);
