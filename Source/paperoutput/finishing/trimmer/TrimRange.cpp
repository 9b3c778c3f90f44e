/*
 * Works out how far a sheet folded in half may be trimmed, moves a length through that range click
 * by click and turns it into ticket units. ForPaper gives millimetres; in() converts both limits,
 * and accepts() and step() then expect a length in the unit of the range.
 */
#include "paperoutput/finishing/trimmer/TrimRange.h"

#include <cmath>

#include "paperoutput/finishing/FinishingSettings.h"

namespace {

constexpr double kMillimetersPerPoint = 0.352777778;
constexpr double kWidestCut = 20;  // mm
constexpr double kNarrowestCut = 2;

constexpr double kStep = 0.01;
constexpr double kJumpInside = 1;

// Without it 130.70 mm, which no double holds exactly, would become 13069, and 119.69 mm would fall outside a
// range from 119.70 mm.
constexpr double kSlack = 1e-6;

}  // namespace

TrimRange TrimRange::ForPaper(double paperLength)
{
    const double folded = paperLength * kMillimetersPerPoint / 2;
    return {folded - kWidestCut, folded - kNarrowestCut};
}

TrimRange TrimRange::in(SInt32 trimUnits) const
{
    return {minimum / MillimetersPerTrimUnit(trimUnits), maximum / MillimetersPerTrimUnit(trimUnits)};
}

bool TrimRange::accepts(double length) const
{
    return minimum - kStep - kSlack <= length && length <= maximum + kStep + kSlack;
}

TrimRange::Step TrimRange::step(double length, bool up) const
{
    const double moved = up ? length + kStep : length - kStep;
    // Half a step of tolerance absorbs rounding, so the limit itself can be reached. From 150 in a
    // range of 128.5 to 146.5, down gives 145.5 without hitLimit, while up gives 146.5 with it.
    if (moved > maximum + kStep / 2)
        return {up ? maximum : std::max(minimum, maximum - kJumpInside), up};
    if (moved < minimum - kStep / 2)
        return {up ? std::min(maximum, minimum + kJumpInside) : minimum, !up};
    return {moved, false};
}

SInt32 TrimLengthForTicket(double length, SInt32 trimUnits)
{
    return RoundToInteger(std::floor(length * MillimetersPerTrimUnit(trimUnits) * 100 + kSlack));
}
