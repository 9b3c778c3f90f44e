/*
 * Converts image shifts between the ticket's dictionary and the whole steps that the panel works
 * with, and shows them as text and in spin fields. Offsets are kept in steps of 1/100 inch or 1/10
 * mm, but are written in 1/100 mm. Units holds what depends on the choice of unit, so conversion,
 * summary and spin fields agree as long as they all go through UnitsFor.
 */
#include "panels/imageshift/ImageShift.h"

#include "services/settings/Localization.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/SpinField.h"

namespace {

struct Units {
    double hundredthsOfAMillimeter;  // in one step
    SInt32 decimals;
    // The limits count steps, in both directions from zero. 1921 steps of 1/100 inch are 487.9 mm
    // and 4880 steps of 1/10 mm are 488 mm, so the two units allow about the same shift.
    SInt32 horizontalLimit;
    SInt32 verticalLimit;
    const char* abbreviationKey;
};

const Units& UnitsFor(bool inches)
{
    static constexpr Units kInches{kImageShiftInchStep, 2, 1921, 1299, "Inch abbreviation"};
    static constexpr Units kMillimeters{kImageShiftMillimeterStep, 1, 4880, 3300, "Millimeter abbreviation"};
    return inches ? kInches : kMillimeters;
}

// Pairs each key with its field, so that reading and writing go through the same table and can't
// mix up the offsets.
constexpr struct {
    const char* key;
    SInt32 _IS_Options::*field;
} kOffsets[] = {
    {ImageShiftKey::kX1, &_IS_Options::x1},
    {ImageShiftKey::kY1, &_IS_Options::y1},
    {ImageShiftKey::kX2, &_IS_Options::x2},
    {ImageShiftKey::kY2, &_IS_Options::y2},
};

SInt32 FromFullPrecision(SInt32 stored, bool inches)
{
    const double steps = stored / UnitsFor(inches).hundredthsOfAMillimeter;
    // Inches must be rounded to survive a round trip: one step is 25.4, stored as 25, and 25 /
    // 25.4 is 0.98, which truncation would turn into 0. Millimeter steps are stored as exact
    // multiples of 10; other values lose their fraction, so 1239 gives 123.
    return inches ? RoundToInteger(steps) : static_cast<SInt32>(steps);
}

std::string SideSummary(CFBundleRef bundle, const char* sideKey, SInt32 x, SInt32 y, const Units& units)
{
    const auto offset = [&](SInt32 value) {
        // The value is still in steps, and the decimals place the point: 150 reads as 1.50 in
        // inches and as 15.0 in millimeters.
        const auto number = CreateLocalizedCFStringFromNumberWithDecimals(value, units.decimals);
        return Format("%@%@ %@", Localized(bundle, ":"), number.get(), Localized(bundle, units.abbreviationKey));
    };
    return Format("%@ X%@, Y%@", Localized(bundle, sideKey), offset(x), offset(y));
}

}  // namespace

Ref<CFDictionaryRef> ImageShiftCreateTicketFromOptions(const _IS_Options& options)
{
    if (options.option == kUnset)
        return nullptr;

    Dictionary dictionary;
    dictionary.set(ImageShiftKey::kOption, options.option);
    dictionary.set(ImageShiftKey::kInches, SInt32{options.inches});
    dictionary.set(ImageShiftKey::kFullPrecision, true);
    // 150 steps are stored as 3810 if they are inches and as 1500 if they are millimeters.
    for (const auto& [key, field] : kOffsets)
        dictionary.set(key, RoundToInteger(options.*field * UnitsFor(options.inches).hundredthsOfAMillimeter));
    return dictionary.ref();
}

void ImageShiftSetOptionsFromTicket(_IS_Options* options, DictionaryView dictionary)
{
    options->option = dictionary.integer(ImageShiftKey::kOption).value_or(kUnset);
    // Must be known before the loop, which converts by it. Inches are assumed when the key is
    // missing.
    options->inches = dictionary.integer(ImageShiftKey::kInches).value_or(1) != 0;
    const bool fullPrecision = dictionary.boolean(ImageShiftKey::kFullPrecision).value_or(false);
    for (const auto& [key, field] : kOffsets) {
        const SInt32 stored = dictionary.integer(key).value_or(0);
        // Without full precision the numbers already are steps of the stored unit and are taken as
        // they stand.
        options->*field = fullPrecision ? FromFullPrecision(stored, options->inches) : stored;
    }
}

OSStatus UpdateImageShiftSummary(CFBundleRef bundle, ControlRef view, const _IS_Options& options, JobContext context)
{
    if (!bundle || !view)
        return paramErr;
    if (options.option == kUnset)
        return UpdateSummaryTextView(view, Localized(bundle, KeyForUnsetValue(context)));

    const Units& units = UnitsFor(options.inches);
    return UpdateSummaryTextView(view, SideSummary(bundle, "Side 1:", options.x1, options.y1, units) + '\n' +
                                           SideSummary(bundle, "Side 2:", options.x2, options.y2, units));
}

void SetISSpinControlRange(ControlRef arrows, bool horizontal, bool inches)
{
    // For a horizontal shift in inches the range is -1921 to 1921.
    const SInt32 limit = horizontal ? UnitsFor(inches).horizontalLimit : UnitsFor(inches).verticalLimit;
    SetControlMinimum(arrows, -limit);
    SetControlMaximum(arrows, limit);
}

void SetISSpinControlDisplayDecimals(ControlRef arrows, bool inches)
{
    SetControlIntegerProperty(arrows, kSpinDecimalsProperty, UnitsFor(inches).decimals);
}
