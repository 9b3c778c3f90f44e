/*
 * Keeps an edit field, its arrows and an optional slider showing one number, which the arrows
 * alone hold as a scaled integer. Arrow clicks, slider moves and calls from a dialog go through
 * SetSpinControlValue, which stores the value and rewrites the text. Typing goes the other way:
 * the key handler lets the field change first, then SpinControlValidate reads the text into the
 * arrows and leaves the text alone. Both ways meet in TakeValue, which also updates the validity
 * flag, the slider and the preview. The links between the controls must be in place before a
 * SpinField is made.
 */
#include "services/ui/SpinField.h"

#include <cmath>
#include <string>

#include "platform/foundation/CFCharacterSet.h"
#include "platform/foundation/Locale.h"
#include "platform/system/Machine.h"
#include "platform/toolbox/Alerts.h"
#include "services/settings/Localization.h"
#include "services/ui/ControlUtilities.h"

namespace {

// The control that a property of `control` names.
ControlRef Partner(ControlRef control, ControlPropertyKey property)
{
    // Null when the property is absent, as it is for arrows without a slider. Callers pass the
    // result on unchecked.
    const auto id = GetControlIntegerProperty(control, property);
    return id ? FindControlByID(GetSuperControl(control), {GetControlID(control).signature, *id}) : nullptr;
}

Range RangeOf(ControlRef arrows)
{
    return {GetControlMinimum(arrows), GetControlMaximum(arrows)};
}

SInt32 DecimalsOf(ControlRef arrows)
{
    return GetControlIntegerProperty(arrows, kSpinDecimalsProperty).value_or(0);
}

// Only the presence of a property counts, so one set to 0 still gives its sign. The angle wins
// when both are there.
const char* SuffixOf(ControlRef arrows)
{
    if (GetControlIntegerProperty(arrows, kSpinAngleProperty))
        return "\u02DA";
    return GetControlIntegerProperty(arrows, kSpinPercentProperty) ? "%" : "";
}

// Everything but the field's text.
void TakeValue(ControlRef arrows, SInt32 value)
{
    // The value is stored first and then read back, because a control holds its value to its
    // range. With a range of 0 to 100, 150 leaves 100 in the arrows and the slider, and the
    // mismatch marks the input as invalid.
    SetControlValue(arrows, value);
    SetControlIntegerProperty(arrows, kSpinValidProperty, GetControlValue(arrows) == value);
    SetControlValue(Partner(arrows, kSpinOtherProperty), GetControlValue(arrows));
    InvalidateControl(static_cast<ControlRef>(GetControlPointerProperty(arrows, kSpinRedrawProperty)));
}

OSStatus RefuseKey()
{
    // The noErr tells the toolbox that the key is dealt with, so it never reaches the field.
    SysBeep();
    return noErr;
}

// Digits typed beyond the field's decimals are dropped, so that what is typed is cut toward zero and never rounded.
// Cutting the text, not the number, keeps 0.53 from becoming 0.52 by way of the binary fraction.
std::string WithoutExtraDecimals(std::string text, SInt32 decimals)
{
    const std::string separator = LocaleDecimalSeparator();
    const auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    const size_t point = text.find(separator);
    if (point == std::string::npos)
        return text;

    // The separator may take more than one byte. Only digits behind the kept ones are erased, so a
    // suffix survives: with one decimal, "12.57%" becomes "12.5%".
    size_t kept = point + separator.size();
    for (SInt32 decimal = 0; decimal < decimals && isDigit(kept); ++decimal)
        ++kept;
    size_t end = kept;
    while (isDigit(end))
        ++end;
    return text.erase(kept, end - kept);
}

}  // namespace

OSStatus CreateSpinControl(ControlRef arrows)
{
    if (SetControlAction(arrows, SpinControlArrowsActionProc) != noErr)
        return paramErr;
    ControlRef field = Partner(arrows, kSpinEditProperty);
    InstallEventHandler(field, {kEventTextInputUnicodeForKeyEvent, kEventControlSetFocusPart}, SpinControlEventHandler);
    return field ? noErr : paramErr;
}

OSStatus SetSpinControlValue(ControlRef arrows, SInt32 value)
{
    if (SetControlValue(arrows, value) != noErr)
        return paramErr;
    // A difference means that the range cut the value. The text and the validity flag then stay as
    // they were.
    if (GetControlValue(arrows) != value) {
        SysBeep();
        return paramErr;
    }
    TakeValue(arrows, value);
    // The number is put back to its unscaled form here: 125 with one decimal gives "12.5", and
    // then the suffix follows.
    const auto number = CreateLocalizedCFStringFromNumberWithDecimals(value, DecimalsOf(arrows));
    SetControlText(Partner(arrows, kSpinEditProperty), Format("%@%@", number.get(), SuffixOf(arrows)));
    return noErr;
}

bool SpinControlIsInputValid(ControlRef arrows)
{
    // Invalid until a first value has been taken.
    return GetControlIntegerProperty(arrows, kSpinValidProperty).value_or(false);
}

void SpinControlValidate(ControlRef field)
{
    ControlRef arrows = SpinControlGetRelatedArrows(field);
    const SInt32 decimals = DecimalsOf(arrows);
    // Text that is no number counts as 0, which is invalid in a range that starts at 1.
    const double typed = LocaleParseNumber(WithoutExtraDecimals(GetControlText(field), decimals)).value_or(0);
    // The product can fall just short of a whole number, so it is rounded. The surplus digits are
    // gone by now, so this can't round up what was typed.
    TakeValue(arrows, RoundToInteger(typed * std::pow(10.0, decimals)));
}

bool SpinControlValidateInput(std::string_view typed)
{
    // Only the characters are checked, not their order: "1-2" passes here and is left to the
    // parser.
    const auto acceptable = Adopt(CFCharacterSetCreateWithCharactersInString("0123456789-" + LocaleDecimalSeparator()));
    return CFCharacterSetContainsAll(acceptable, typed);
}

ControlRef SpinControlGetRelatedArrows(ControlRef field)
{
    return Partner(field, kSpinArrowsProperty);
}

void SpinControlArrowsActionProc(ControlRef arrows, ControlPartCode part)
{
    if (part != kControlUpButtonPart && part != kControlDownButtonPart)
        return;
    // The sum is made in 64 bits, so a step near the limits of SInt32 can't overflow before the
    // clamp. In a range up to 100, a step of 5 from 98 gives 100 without a beep, and the next one
    // beeps.
    const SInt64 step = part == kControlUpButtonPart ? GetControlIncrement(arrows) : -GetControlIncrement(arrows);
    const SInt32 value = RangeOf(arrows).clamp(GetControlValue(arrows) + step);
    if (value == GetControlValue(arrows))
        SysBeep();
    SetSpinControlValue(arrows, value);
    Delay(1);
}

void SpinSliderActionProc(ControlRef slider, ControlPartCode part)
{
    if (part != kControlNoPart)
        SetSpinControlValue(Partner(slider, kSpinArrowsProperty), GetControlValue(slider));
}

OSStatus SpinControlEventHandler(const Event& event)
{
    if (event.type == kEventControlSetFocusPart) {
        // Writing the stored value back tidies the text and replaces an entry out of range by the
        // limit that the arrows hold. The event still goes on, as the field has its own work to do
        // with the focus.
        if (ControlRef arrows = SpinControlGetRelatedArrows(event.control); !event.gainsFocus)
            SetSpinControlValue(arrows, GetControlValue(arrows));
        return eventNotHandledErr;
    }
    return event.text == kReturnKeyText ? RefuseKey() : SpinControlTextInputEventHandler(event);
}

namespace {

OSStatus TidyValidTextEventHandler(const Event& event)
{
    if (ControlRef arrows = SpinControlGetRelatedArrows(event.control);
        !event.gainsFocus && arrows && SpinControlIsInputValid(arrows))
        SetSpinControlValue(arrows, GetControlValue(arrows));
    return eventNotHandledErr;
}

}  // namespace

OSStatus SpinControlTextInputEventHandler(const Event& event)
{
    if (!event.isEditingKey && !SpinControlValidateInput(event.text))
        return RefuseKey();
    // The field must take the key first, or the text read below would lack it.
    const OSStatus status = CallNextEventHandler(event);
    if (status == noErr)
        SpinControlValidate(event.control);
    return status;
}

SpinField::SpinField(ControlRef arrows, Typing typing) : littleArrows(arrows)
{
    if (typing == Typing::Tidied) {
        CreateSpinControl(arrows);
    } else {
        SetControlAction(arrows, SpinControlArrowsActionProc);
        InstallEventHandler(field(), {kEventTextInputUnicodeForKeyEvent}, SpinControlTextInputEventHandler);
        InstallEventHandler(field(), {kEventControlSetFocusPart},
                            typing == Typing::Checked ? TidyValidTextEventHandler : SpinControlEventHandler);
    }
    SetControlAction(Partner(arrows, kSpinOtherProperty), SpinSliderActionProc);
    // The arrows get back their own range, and the slider gets the same one.
    setRange(RangeOf(arrows));
}

SpinField::SpinField(ControlRef arrows, Range range, SInt32 value, Typing typing) : SpinField(arrows, typing)
{
    // The range comes first because setValue clamps to the range in force.
    setRange(range);
    setValue(value);
}

ControlRef SpinField::field() const
{
    return Partner(littleArrows, kSpinEditProperty);
}

void SpinField::setValue(SInt32 value) const
{
    SetSpinControlValue(littleArrows, RangeOf(littleArrows).clamp(value));
}

void SpinField::setRange(Range range) const
{
    for (ControlRef control : {littleArrows, Partner(littleArrows, kSpinOtherProperty)}) {
        SetControlMinimum(control, range.minimum);
        SetControlMaximum(control, range.maximum);
    }
}

void SpinField::setDecimals(SInt32 decimals) const
{
    // The stored number stays: 125 is 12.5 with one decimal and 1.25 with two.
    SetControlIntegerProperty(littleArrows, kSpinDecimalsProperty, decimals);
}

void SpinField::setEnabled(bool enabled) const
{
    SetControlsEnabled({field(), littleArrows, Partner(littleArrows, kSpinOtherProperty)}, enabled);
}

void SpinField::redrawOnChange(ControlRef preview) const
{
    // The bare pointer is used at each later change, so the preview must live as long as values
    // can change.
    SetControlPointerProperty(littleArrows, kSpinRedrawProperty, preview);
}
