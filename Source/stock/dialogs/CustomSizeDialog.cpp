// The dialog that asks for a paper's width and length, within the printer's limits.
#include <cmath>

#include "platform/foundation/Locale.h"
#include "services/ppd/PPD.h"
#include "services/settings/Localization.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/SpinField.h"
#include "stock/dialogs/StockDialogs.h"

namespace {

constexpr ControlID kPreview{kPDESignature, 1000};
constexpr ControlID kLengthArrows{kPDESignature, 1003};
constexpr ControlID kLengthUnitLabel{kPDESignature, 1004};
constexpr ControlID kWidthArrows{kPDESignature, 1007};
constexpr ControlID kWidthUnitLabel{kPDESignature, 1008};
constexpr ControlID kUnitsGroup{kPDESignature, 1010};

constexpr FourCharCode kCommandUnits = 'UNIT';

// A step is what the little arrows count: a hundredth of an inch, or a tenth of a millimetre.
struct Units {
    // Also what the radio group returns as its value, which is how the chosen units are
    // recognized.
    SInt32 item;  // of the radio group
    const char* key;
    SInt32 decimals;
    // An inch is 25.4 mm, hence 254 tenths of a millimetre, and 100 hundredths of an inch.
    double stepsPerInch;
    SInt32 defaultWidth;  // 1/100 mm, as a stock has it
    SInt32 defaultLength;

    double tenthsOfMillimetrePerStep() const { return 254 / stepsPerInch; }
    // The printer's limits come in points, 72 to the inch: 612 points are 850 steps in inches, or
    // 2159 in millimetres.
    SInt32 stepsFromPoints(double points) const { return RoundToInteger(points * stepsPerInch / 72); }
    SInt32 stepsFromDimension(SInt32 dimension) const
    {
        // Rounds to tenths of a step before the integer division cuts them off, so that a
        // floating-point result just under a whole number does not lose a step. For Letter, 21590
        // / 2.54 gives 8500 and then 850, shown as 8.50.
        return RoundToInteger(dimension / tenthsOfMillimetrePerStep()) / 10;
    }
    // The reverse: 850 steps * 2.54 * 10 is 21590. Rounding to 1/100 mm moves the result by less
    // than a fifth of a tenth of a step, so converting back gives the same step count.
    SInt32 dimensionFromSteps(SInt32 steps) const { return RoundToInteger(steps * tenthsOfMillimetrePerStep() * 10); }
};

constexpr Units kInches{1, "Inches", 2, 100, 21590, 27940};            // Letter
constexpr Units kMillimeters{2, "Millimeters", 1, 254, 21000, 29700};  // A4

// They stay from one opening to the next. NULL before the first.
const Units* gCurrentUnits = nullptr;

const Units& DefaultUnits()
{
    return LocaleUsesUSMeasures() ? kInches : kMillimeters;
}

// Lives on the stack of the function that runs the dialog; the handlers refer to it, so it must
// outlast the run.
struct CustomSizeContext {
    ModalDialog& dialog;
    const SpinField width{dialog.control(kWidthArrows), SpinField::Typing::Checked};
    const SpinField length{dialog.control(kLengthArrows), SpinField::Typing::Checked};
    const MediaLimits limits = GetMediaLimits();
};

void ShowSteps(CustomSizeContext& context, const Units& units, SInt32 width, SInt32 length)
{
    const auto show = [&](const SpinField& field, float minimum, float maximum, SInt32 steps) {
        // The range is set before the value, or the limits of the former units could cut the new
        // number. A maximum below the minimum collapses the range to the minimum.
        field.setRange({units.stepsFromPoints(minimum), units.stepsFromPoints(std::max(minimum, maximum))});
        field.setDecimals(units.decimals);
        field.setValue(steps);
    };
    show(context.width, context.limits.minimumWidth, context.limits.maximumWidth, width);
    show(context.length, context.limits.minimumLength, context.limits.maximumLength, length);
    context.dialog.setText(kWidthUnitLabel, units.key);
    context.dialog.setText(kLengthUnitLabel, units.key);
    context.dialog.setValue(kUnitsGroup, units.item);
    // Nowhere else is this set, so a call has to come before anything reads the current units.
    gCurrentUnits = &units;
}

// The arrows hold the nearest limit of a number typed out of range; the field still has the number.
double TypedSteps(const SpinField& field, const Units& units)
{
    if (field.isValid())
        return field.value();
    // The text is in whole units and the result in steps: 99 typed for inches becomes 9900. Text
    // that is no number counts as 0.
    return LocaleParseNumber(GetControlText(field.field())).value_or(0) * std::pow(10.0, units.decimals);
}

// A number out of range stays so in the other units, with its text, for OK to refuse.
void ShowTypedSteps(const SpinField& field, const Units& units, SInt32 steps)
{
    // In range, ShowSteps has already shown the right text.
    if (Range{GetControlMinimum(field.arrows()), GetControlMaximum(field.arrows())}.clamp(steps) == steps)
        return;
    // 99 inches turn into 25146 steps and are written as 2514.6 mm. Validating afterwards lets the
    // field notice that its text is out of range.
    const auto number = CreateLocalizedCFStringFromNumberWithDecimals(steps, units.decimals);
    SetControlText(field.field(), Format("%@", number.get()));
    SpinControlValidate(field.field());
}

void SetUnits(CustomSizeContext& context, const Units& units)
{
    // Choosing the units already in force must not reformat what has been typed.
    if (&units == gCurrentUnits)
        return;
    // From inches to millimetres this is 2.54, so 850 steps become 2159. Both numbers are read
    // before ShowSteps, which replaces the ranges, the texts and the current units.
    const double factor = units.stepsPerInch / gCurrentUnits->stepsPerInch;
    const SInt32 width = RoundToInteger(TypedSteps(context.width, *gCurrentUnits) * factor);
    const SInt32 length = RoundToInteger(TypedSteps(context.length, *gCurrentUnits) * factor);
    ShowSteps(context, units, width, length);
    ShowTypedSteps(context.width, units, width);
    ShowTypedSteps(context.length, units, length);
}

// An unset dimension is that of the locale's usual paper.
void SyncToUI(CustomSizeContext& context, const Units& units, SInt32 width, SInt32 length)
{
    // The fallback follows the locale and not the units on display: in a US locale an unset width
    // appears as 215.9 in millimetres.
    ShowSteps(context, units, units.stepsFromDimension(ValueOr(width, DefaultUnits().defaultWidth)),
              units.stepsFromDimension(ValueOr(length, DefaultUnits().defaultLength)));
}

bool AcceptSize(const CustomSizeContext& context)
{
    if (context.width.isValid() && context.length.isValid())
        return true;

    ShowLocalizedCaution(context.dialog.bundle(), "Invalid Paper Size Header", "Invalid Paper Size Message");
    // Writes the number held by the arrows over the refused text, so the user continues from the
    // nearest limit.
    context.width.setValue(context.width.value());
    context.length.setValue(context.length.value());
    return false;
}

// The longest paper spans the pane.
OSStatus DrawPreview(const Event& event, CustomSizeContext& context)
{
    const CGRect pane = GetControlArea(event.control);
    // One scale serves both directions, so the sheet keeps its proportions. With a maximum of 1700
    // steps and a pane 170 wide, Letter is drawn 85 by 110. The lower bound of 1 prevents a
    // division by zero.
    const double scale = pane.width / std::max(1, GetControlMaximum(context.length.arrows()));
    const double width = std::round(context.width.value() * scale);
    const double length = std::round(context.length.value() * scale);
    const CGRect sheet{std::floor((pane.width - width) / 2), std::floor((pane.height - length) / 2), width, length};

    CGContextRef drawing = GetControlDrawingContext(event.control);
    CGContextEraseRect(drawing, pane);
    CGContextFillRect(drawing, sheet, kCGColorWhite);
    // The inset of half a unit puts a line one unit wide fully inside the sheet's edge.
    CGContextStrokeRect(drawing, sheet.insetBy(0.5), kCGColorBlack);
    return noErr;
}

}  // namespace

OSStatus RunModalCustomStockSizeDialog(CFBundleRef bundle, SInt16* result, SInt32* width, SInt32* length)
{
    // Checked before the window opens, since all three are used without further tests.
    if (!result || !width || !length)
        return paramErr;

    ModalDialog dialog(bundle, "CustomStockSize", "Custom");
    if (!dialog)
        return dialog.status();

    CustomSizeContext context{dialog};
    ControlRef preview = dialog.control(kPreview);
    context.width.redrawOnChange(preview);
    context.length.redrawOnChange(preview);
    dialog.handlers().install(preview, {kEventControlDraw}, DrawPreview, context);
    dialog.setHelpPage("paper_output/paper/db_new_custom_size_dm.htm");
    dialog.onOK([&] { return AcceptSize(context); });
    dialog.onCommand(kCommandDefaults, [&] { SyncToUI(context, DefaultUnits(), kUnset, kUnset); });
    dialog.onCommand(kCommandUnits,
                     [&] { SetUnits(context, dialog.value(kUnitsGroup) == kInches.item ? kInches : kMillimeters); });
    // Must precede the run: it sets the current units, which SetUnits and the conversion after OK
    // dereference.
    SyncToUI(context, gCurrentUnits ? *gCurrentUnits : DefaultUnits(), *width, *length);

    *result = dialog.run();
    // Converts with the units in force at the end, whichever the dialog opened with. A dimension
    // that came in unset returns as the size shown, while Cancel leaves both as they were.
    if (*result == kDialogOK) {
        *width = gCurrentUnits->dimensionFromSteps(context.width.value());
        *length = gCurrentUnits->dimensionFromSteps(context.length.value());
    }
    return noErr;
}
