// Spin fields: an edit field, its little arrows and perhaps a slider. The arrows hold the value, scaled by the decimals
// (12.5 with one decimal is 125), and their minimum and maximum are its range.
#pragma once

#include <string_view>

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Events.h"
#include "services/Conventions.h"

// The controls name each other by ID number, usually in the interface file; they have the same parent and signature.
constexpr ControlPropertyKey kSpinEditProperty{'SPIN', 'edit'};      // arrows: the field
constexpr ControlPropertyKey kSpinArrowsProperty{'SPIN', 'arro'};    // field, slider: the arrows
constexpr ControlPropertyKey kSpinOtherProperty{'SPIN', 'othr'};     // arrows: a slider that mirrors the value
constexpr ControlPropertyKey kSpinDecimalsProperty{'SPIN', 'decs'};  // arrows
constexpr ControlPropertyKey kSpinAngleProperty{'SPIN', 'angl'};     // arrows: when present, a degree sign follows
constexpr ControlPropertyKey kSpinPercentProperty{'SPIN', 'perc'};   // arrows: when present, "%" follows
constexpr ControlPropertyKey kSpinRedrawProperty{'SPIN', 'xdrw'};    // arrows: a ControlRef to redraw at each change
constexpr ControlPropertyKey kSpinValidProperty{'SPIN', 'vald'};     // arrows: see SpinControlIsInputValid

OSStatus CreateSpinControl(ControlRef arrows);
// Beeps and answers paramErr for a value outside the range.
OSStatus SetSpinControlValue(ControlRef arrows, SInt32 value);
// Whether the value typed or set last lay within the range.
bool SpinControlIsInputValid(ControlRef arrows);
// Reads the field's text into the arrows, cut toward zero to their decimals.
void SpinControlValidate(ControlRef field);
bool SpinControlValidateInput(std::string_view typed);
ControlRef SpinControlGetRelatedArrows(ControlRef field);

void SpinControlArrowsActionProc(ControlRef arrows, ControlPartCode part);
void SpinSliderActionProc(ControlRef slider, ControlPartCode part);
OSStatus SpinControlEventHandler(const Event& event);
OSStatus SpinControlTextInputEventHandler(const Event& event);

// How a dialog uses a spin field. It only refers to the controls, which keep the handlers.
class SpinField {
public:
    // Either way, what is typed is cut toward zero to the decimals, and the text is rewritten from the value when
    // the focus leaves.
    enum class Typing {
        Tidied,   // Return is refused
        Kept,     // Return goes on to OK, and until the focus leaves the text stays as it was typed
        Checked,  // as Kept, but a value out of range stays as it was typed, for the dialog to refuse at OK
    };

    SpinField() = default;
    // With the range that the interface file gives. A mirroring slider is connected too.
    explicit SpinField(ControlRef arrows, Typing typing = Typing::Tidied);
    SpinField(ControlRef arrows, Range range, SInt32 value, Typing typing = Typing::Tidied);

    ControlRef arrows() const { return littleArrows; }
    ControlRef field() const;

    SInt32 value() const { return GetControlValue(littleArrows); }
    bool isValid() const { return SpinControlIsInputValid(littleArrows); }

    // A value outside the range is shown as the nearest limit.
    void setValue(SInt32 value) const;
    // Neither of these two rewrites the text: set the value afterwards.
    void setRange(Range range) const;
    void setDecimals(SInt32 decimals) const;
    // The field, the arrows and the slider.
    void setEnabled(bool enabled) const;
    void redrawOnChange(ControlRef preview) const;

private:
    ControlRef littleArrows = nullptr;
};
