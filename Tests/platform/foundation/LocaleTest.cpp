/*
 * Checks that numbers are shown and typed as the current locale writes them, and which locales
 * measure in inches. The locale is shared state, so each case sets its own before it calls
 * anything.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/foundation/Locale.h"

namespace {

TEST(Locale, ReadsBackTheNumbersThatItShows)
{
    const struct {
        const char* locale;
        double value;
        UInt32 decimals;
        const char* text;
    } cases[] = {
        {"en_US", 12.5, 2, "12.50"},       {"de_DE", 12.5, 2, "12,50"}, {"en_US", -1234.5, 1, "-1,234.5"},
        {"de_DE", -1234.5, 1, "-1.234,5"}, {"en_US", 5, 0, "5"},        {"fr_FR", 1234.5, 1, "1\u202F234,5"},
        {"sv_SE", -0.25, 2, "-0,25"},  // whose own minus sign is U+2212
        {"ar_EG", 12.5, 1, "12.5"},    // whose own digits no field accepts
    };
    for (const auto& c : cases) {
        SetCurrentLocale(c.locale);
        EXPECT_EQ(LocaleFormatNumber(c.value, c.decimals), c.text);
        // The shown text must read back to exactly the same value, grouping marks included:
        // "-1.234,5" gives -1234.5 in German.
        EXPECT_EQ(LocaleParseNumber(c.text), c.value) << c.text;
    }
}

TEST(Locale, ReadsTheNumberAtTheStartOfWhatWasTyped)
{
    // Reading stops at the first character that cannot continue the number, so "1e3" gives 1. Too
    // many digits give infinity, a vanishing fraction gives 0, and a text without a digit gives no
    // value rather than 0.
    const struct {
        const char* locale;
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"en_US", " 45°", 45},
        {"en_US", ".53", 0.53},
        {"de_DE", "-,53", -0.53},
        {"en_US", "7.", 7},
        {"en_US", "1.2.3", 1.2},
        {"de_DE", "1,2.3", 1.2},
        {"en_US", "1e3", 1},
        {"en_US", std::string(400, '9'), HUGE_VAL},
        {"en_US", "0." + std::string(400, '0') + "1", 0},
        {"en_US", "", {}},
        {"en_US", "-", {}},
        {"de_DE", ",", {}},
        {"de_DE", ".5", {}},
        {"en_US", "nan", {}},
    };
    for (const auto& c : cases) {
        SetCurrentLocale(c.locale);
        EXPECT_EQ(LocaleParseNumber(c.text), c.value) << c.locale << ' ' << c.text;
    }
}

TEST(Locale, MeasuresInInchesOnlyInTheUS)
{
    for (const auto& [locale, usesInches] : {std::pair{"en_US", true}, {"en_GB", false}, {"de_DE", false}}) {
        SetCurrentLocale(locale);
        EXPECT_EQ(LocaleUsesUSMeasures(), usesInches) << locale;
    }
}

}  // namespace
