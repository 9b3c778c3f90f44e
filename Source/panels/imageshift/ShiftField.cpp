#include "panels/imageshift/ShiftField.h"

#include <cmath>

#include "panels/imageshift/ImageShift.h"

void ShiftField::show(SInt32 offset, bool inches) const
{
    SetISSpinControlDisplayDecimals(arrows(), inches);
    SetISSpinControlRange(arrows(), axis == kHorizontal, inches);
    setValue(offset);
}

void ShiftField::convertTo(bool inches, Halves halves) const
{
    constexpr double kTenthsOfAMillimeterInAHundredthOfAnInch = 2.54;
    const double exact = inches ? value() / kTenthsOfAMillimeterInAHundredthOfAnInch
                                : value() * kTenthsOfAMillimeterInAHundredthOfAnInch;
    show(RoundToInteger(halves == Halves::ToEven ? std::nearbyint(exact) : exact), inches);
}
