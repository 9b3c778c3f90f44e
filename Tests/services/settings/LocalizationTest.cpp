/*
 * Checks that localized texts are used as formats with arguments filled in, and that scaled
 * integers are written in the conventions of the current locale.
 */
#include "platform/foundation/Locale.h"
#include "services/PrinterFixture.h"
#include "services/settings/Localization.h"

namespace {

using Localization = PrinterFixture;

TEST_F(Localization, ATextIsAFormatAndAMissingOneShows)
{
    const ControlRef label = CreateControl(GetRootControl(window), ControlKind::StaticText, Rect::At(0, 40, 200, 20));
    // The argument "100%d" goes in as plain text; its own %d must not be taken for another
    // placeholder.
    SetLocalizedStaticText(bundle, "count", label, 3, "100%d");
    EXPECT_EQ(GetControlText(label), "3 of 100%d");
    // Without a bundle the label keeps its text instead of being cleared.
    SetLocalizedStaticText(nullptr, "one", label);
    EXPECT_EQ(GetControlText(label), "3 of 100%d");

    SetLocalizedWindowTitle(bundle, "missing", window);
    EXPECT_EQ(GetWindowTitle(window), "STRING NOT FOUND");
}

TEST(LocalizedNumber, HasItsImpliedDecimals)
{
    // The value counts units of the last decimal: -305 with one decimal is -30.5. Small values are
    // padded, so -5 with two decimals is -0.05.
    const struct {
        const char* locale;
        SInt32 value;
        UInt32 decimals;
        const char* text;
    } cases[] = {
        {"en_US", 5, 0, "5"},        {"en_US", -305, 1, "-30.5"}, {"en_US", -5, 2, "-0.05"},
        {"en_US", 1250, 2, "12.50"}, {"de_DE", 1250, 2, "12,50"}, {"en_US", INT32_MAX, 2, "21,474,836.47"},
    };
    for (const auto& c : cases) {
        SetCurrentLocale(c.locale);
        EXPECT_EQ(CFStringGetUTF8(CreateLocalizedCFStringFromNumberWithDecimals(c.value, c.decimals)), c.text);
    }
}

}  // namespace
