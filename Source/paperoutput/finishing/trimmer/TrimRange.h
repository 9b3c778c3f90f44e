// The lengths to which a folded set can be trimmed.
#pragma once

#include "platform/Types.h"

struct TrimRange {
    double minimum;
    double maximum;

    // In millimetres, for a sheet of that length in points which is folded in half.
    static TrimRange ForPaper(double paperLength);
    // From millimetres.
    TrimRange in(SInt32 trimUnits) const;

    // Also what the limits become when they are shown with two decimals.
    bool accepts(double length) const;

    struct Step {
        double length;
        bool hitLimit;
    };
    // One click of the little arrows. From outside the range, a step towards it lands inside.
    Step step(double length, bool up) const;

    bool operator==(const TrimRange&) const = default;
};

// In 1/100 mm, rounded down: converted first, then cut once.
SInt32 TrimLengthForTicket(double length, SInt32 trimUnits);
