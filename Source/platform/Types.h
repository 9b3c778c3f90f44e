// The number types, status codes and geometry that the whole layer shares.
#pragma once

#include <cstddef>
#include <cstdint>

using UInt8 = std::uint8_t;
using SInt16 = std::int16_t;
using UInt16 = std::uint16_t;
using SInt32 = std::int32_t;
using UInt32 = std::uint32_t;
using SInt64 = std::int64_t;

// Four characters in reading order, written 'ok  '.
using FourCharCode = UInt32;

using OSStatus = SInt32;
constexpr OSStatus noErr = 0;
constexpr OSStatus ioErr = -36;
constexpr OSStatus fnfErr = -43;
constexpr OSStatus paramErr = -50;
constexpr OSStatus memFullErr = -108;

// Pixels; y grows downwards.
struct Rect {
    SInt32 left = 0;
    SInt32 top = 0;
    SInt32 right = 0;
    SInt32 bottom = 0;

    static constexpr Rect At(SInt32 x, SInt32 y, SInt32 width, SInt32 height) { return {x, y, x + width, y + height}; }

    constexpr SInt32 width() const { return right - left; }
    constexpr SInt32 height() const { return bottom - top; }
    constexpr Rect movedBy(SInt32 dx, SInt32 dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect movedTo(SInt32 x, SInt32 y) const { return At(x, y, width(), height()); }
    bool operator==(const Rect&) const = default;
};

// Each component runs from 0 to 65535.
struct RGBColor {
    UInt16 red = 0;
    UInt16 green = 0;
    UInt16 blue = 0;

    bool operator==(const RGBColor&) const = default;
};
