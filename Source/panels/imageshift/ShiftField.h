// The spin field of one offset, in 1/100 inch or in 1/10 mm.
#pragma once

#include "services/ui/SpinField.h"

class ShiftField : public SpinField {
public:
    enum Axis { kHorizontal, kVertical };
    enum class Halves { AwayFromZero, ToEven };

    ShiftField(ControlRef arrows, Axis axis) : SpinField(arrows), axis(axis) {}

    void show(SInt32 offset, bool inches) const;
    // From the other units, to the nearest step.
    void convertTo(bool inches, Halves halves = Halves::AwayFromZero) const;

private:
    Axis axis;
};
