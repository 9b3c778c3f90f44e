// The leaves of a property list: strings, numbers, booleans, data and dates. None changes once made.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/foundation/CFBase.h"

using CFStringRef = const CFTypeOf<CFTypeID::String>*;
using CFNumberRef = const CFTypeOf<CFTypeID::Number>*;
using CFBooleanRef = const CFTypeOf<CFTypeID::Boolean>*;
using CFDataRef = const CFTypeOf<CFTypeID::Data>*;
using CFDateRef = const CFTypeOf<CFTypeID::Date>*;

// Bytes that are not UTF-8 become U+FFFD.
CFStringRef CFStringCreate(std::string_view utf8);
std::string_view CFStringGetUTF8(CFStringRef string);

CFNumberRef CFNumberCreateWithInteger(SInt64 value);
CFNumberRef CFNumberCreateWithReal(double value);
bool CFNumberIsFloatType(CFNumberRef number);
// Nothing for a real that is not a whole number in range.
std::optional<SInt64> CFNumberGetInteger(CFNumberRef number);
std::optional<double> CFNumberGetReal(CFNumberRef number);

// Borrowed; there is one true and one false.
CFBooleanRef CFBooleanGet(bool value);
bool CFBooleanGetValue(CFBooleanRef boolean);

CFDataRef CFDataCreate(std::span<const UInt8> bytes);
std::span<const UInt8> CFDataGetBytes(CFDataRef data);

// Whole seconds since 1970, UTC.
CFDateRef CFDateCreate(SInt64 seconds);
SInt64 CFDateGetSeconds(CFDateRef date);
