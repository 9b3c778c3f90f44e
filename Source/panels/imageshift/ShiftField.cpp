#include "panels/imageshift/ShiftField.h"

#include "panels/imageshift/ImageShift.h"

void ShiftField::show(SInt32 offset, bool inches) const
{
    SetISSpinControlDisplayDecimals(arrows(), inches);
    SetISSpinControlRange(arrows(), axis == kHorizontal, inches);
    setValue(offset);
}

void ShiftField::convertTo(bool inches) const
{
    constexpr double kTenthsOfAMillimeterInAHundredthOfAnInch = 2.54;
    show(RoundToInteger(inches ? value() / kTenthsOfAMillimeterInAHundredthOfAnInch
                               : value() * kTenthsOfAMillimeterInAHundredthOfAnInch),
         inches);
}
