// The spin field of one offset, in 1/100 inch or in 1/10 mm.
#pragma once

#include "services/ui/SpinField.h"

class ShiftField : public SpinField {
public:
    enum Axis { kHorizontal, kVertical };

    ShiftField(ControlRef arrows, Axis axis) : SpinField(arrows), axis(axis) {}

    void show(SInt32 offset, bool inches) const;
    // From the other units.
    void convertTo(bool inches) const;

private:
    Axis axis;
};
