// Windows, controls and menus are known by handles that are never used twice. A call that is given a NULL or
// disposed handle answers a status, or else NULL, zero or empty; it never crashes.
#pragma once

#include "platform/Types.h"

using WindowRef = struct OpaqueWindow*;
using ControlRef = struct OpaqueControl*;
using MenuRef = struct OpaqueMenu*;

constexpr OSStatus errInvalidWindowRef = -5600;
constexpr OSStatus menuInvalidErr = -5623;
constexpr OSStatus controlHandleInvalidErr = -30599;

struct ControlID {
    FourCharCode signature = 0;
    SInt32 id = 0;

    bool operator==(const ControlID&) const = default;
};

// Counted from 1; 0 is no item.
using MenuItemIndex = SInt32;
