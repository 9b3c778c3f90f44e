// The values that every panel and dialog agrees on.
#pragma once

#include <algorithm>
#include <limits>

#include "platform/Types.h"

// In any integer setting: the printer's default at job level, and the job's own setting on a special page.
constexpr SInt32 kUnset = std::numeric_limits<SInt32>::min();

constexpr SInt32 ValueOr(SInt32 setting, SInt32 fallback)
{
    return setting == kUnset ? fallback : setting;
}

// Both ends belong to it.
struct Range {
    SInt32 minimum;
    SInt32 maximum;

    constexpr bool contains(SInt64 value) const { return minimum <= value && value <= maximum; }
    constexpr SInt32 clamp(SInt64 value) const
    {
        return static_cast<SInt32>(std::clamp<SInt64>(value, minimum, maximum));
    }
};

// To the nearest integer, halves away from zero. What does not fit becomes the nearest limit, but never kUnset.
constexpr SInt32 RoundToInteger(double value)
{
    constexpr double kLimit = std::numeric_limits<SInt32>::max();
    if (value != value)
        return 0;
    return static_cast<SInt32>(std::clamp(value < 0 ? value - 0.5 : value + 0.5, -kLimit, kLimit));
}

// Where a stock or another setting is used.
enum JobContext : SInt32 { kJobContextJob = 0, kJobContextCovers = 2, kJobContextInserts, kJobContextExceptions };

enum DialogMode : SInt32 { kDialogModeAdd, kDialogModeEdit, kDialogModeCopy };

// How a dialog ended.
constexpr SInt16 kDialogOK = 1;
constexpr SInt16 kDialogCancel = 2;

// Signatures of control IDs.
constexpr FourCharCode kPDESignature = 'QPDE';
constexpr FourCharCode kShellSignature = 'Qshl';

// The class of our own events.
constexpr FourCharCode kEventClassPDE = 'QPDE';

constexpr FourCharCode kCommandDialogHelp = 'Qhlp';
constexpr FourCharCode kCommandDefaults = 'rvrt';

constexpr char kFeaturesBundleIdentifier[] = "com.orvel.print.pde.orvelfeatures.K7A1_K7A2_K7A3_K7A4_K7A5kwj";
constexpr char kFeaturesKind[] = "com.orvel.print.pde.orvelfeatureskind";
