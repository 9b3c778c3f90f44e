// Private to the layer: a .strings file, whose lines read "key" = "text";
#pragma once

#include <map>
#include <string>
#include <string_view>

using StringTable = std::map<std::string, std::string, std::less<>>;

// With C's comments and the escapes \n, \r, \t, \" and \\. An entry that is malformed is skipped.
StringTable ParseStringTable(std::string_view text);
