// How a job is finished.
#pragma once

#include <string>

#include "paperoutput/finishing/FinishingValues.h"

constexpr UInt32 kTrimDecimals = 2;

constexpr double MillimetersPerTrimUnit(SInt32 trimUnits)
{
    return trimUnits == kTrimMillimeters ? 1 : 25.4;
}

// What the square fold trimmer does to a folded set.
struct SquareFoldAndTrim {
    bool squareFoldTrimAllowed = true;  // by the job's stock
    bool squareFoldEnabled = false;
    SInt32 squareFoldValue = kSquareFoldNormal;

    bool trimEnabled = false;
    SInt32 trimUnits = kTrimMillimeters;
    double trimLength = 0;       // as entered, in trimUnits
    SInt32 trimLengthValue = 0;  // 1/100 mm
    double trimMinimum = 0;      // mm; both are 0 until the trim dialog first opens
    double trimMaximum = 0;

    void switchOffSquareFoldAndTrim() { squareFoldEnabled = trimEnabled = false; }
};

// `finishingOptions` says which features count. The others may still hold an earlier choice.
struct FinishingSettings : SquareFoldAndTrim {
    SInt32 finishingOptions = kFinishingPrinterDefault;
    SInt32 staple1Value = kNotChosen;
    SInt32 staple2Value = kNotChosen;
    SInt32 stapleCenterValue = kNotChosen;
    SInt32 holePunchValue = kNotChosen;
    SInt32 holePunchOptions = kNotChosen;
    SInt32 bindValue = kNotChosen;
    SInt32 foldValue = kNotChosen;  // also the booklet finishing
    SInt32 zFoldValue = kNotChosen;
    SInt32 coilPunchValue = kNotChosen;
    std::string customFinishing;

    SInt32 offsetValue = kOffsetPrinterDefault;
    SInt32 offsetEnableSubset = 0;
    SInt32 offsetPagesPerSubset = 1;
    SInt32 slipSheet = kSlipSheetsOff;

    // Also forgets every staple, hole position, fold and binding.
    void replaceFinishing(SInt32 options)
    {
        finishingOptions = options;
        staple1Value = staple2Value = stapleCenterValue = holePunchValue = kNotChosen;
        zFoldValue = foldValue = bindValue = kNotChosen;
    }

    // Folded sets cannot be offset.
    void resetOffset()
    {
        offsetValue = kOffsetPrinterDefault;
        offsetEnableSubset = offsetPagesPerSubset = 0;
    }
};
