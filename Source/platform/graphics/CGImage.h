// Decoded pictures.
#pragma once

#include <string>

#include "platform/foundation/CFBase.h"

using CGImageRef = const CFTypeOf<CFTypeID::Image>*;

// An icon is the largest picture of an icon family (.icns) file.
using IconRef = CGImageRef;

// NULL when the file cannot be read or decoded.
CGImageRef CGImageCreateWithFile(const std::string& path);

// In pixels; 0 for NULL.
SInt32 CGImageGetWidth(CGImageRef image);
SInt32 CGImageGetHeight(CGImageRef image);
