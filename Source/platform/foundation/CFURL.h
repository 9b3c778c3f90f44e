// URLs, of files and of printers.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFBase.h"

using CFURLRef = const CFTypeOf<CFTypeID::URL>*;

CFURLRef CFURLCreateWithString(std::string_view string);
CFURLRef CFURLCreateWithFileSystemPath(std::string_view path);
std::string_view CFURLGetString(CFURLRef url);
// Empty unless `url` names a local file.
std::string CFURLGetFileSystemPath(CFURLRef url);
