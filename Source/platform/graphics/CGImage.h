// Decoded pictures.
#pragma once

#include <string>

#include "platform/foundation/CFBase.h"

using CGImageRef = const CFTypeOf<CFTypeID::Image>*;

// An icon is the largest picture of an icon family (.icns) file.
using IconRef = CGImageRef;

// An uncompressed picture of a large page at print resolution stays below this; a larger file is not read.
constexpr size_t kLargestPictureFile = size_t{512} << 20;

// NULL when the file cannot be read or decoded.
CGImageRef CGImageCreateWithFile(const std::string& path);

// In pixels; 0 for NULL.
SInt32 CGImageGetWidth(CGImageRef image);
SInt32 CGImageGetHeight(CGImageRef image);
