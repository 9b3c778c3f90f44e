/*
 * Checks the table of paper sizes against itself and against the localized strings. Lookup by code
 * has to be unambiguous, each key needs a text, and the metric and point dimensions of a row have
 * to describe the same sheet.
 */
#include <gmock/gmock.h>

#include "services/Conventions.h"
#include "services/settings/Localization.h"
#include "services/settings/PaperSizes.h"
#include "support/DialogTest.h"

namespace {

TEST(PaperSizes, EveryCodeFindsItsOwnRow)
{
    // Comparing addresses also catches duplicate codes, since a second row with the same code
    // would find the first.
    for (const _PaperSizeSettingMap& row : CompleteStockSizeMap)
        EXPECT_EQ(FindPaperSize(row.code), &row) << row.key;

    // A code without a row, such as 0 or 999, gives an empty key.
    const std::pair<SInt32, const char*> cases[] = {
        {kUnset, "PrinterDefault"}, {kStockSizeA4, "A4StockSize"}, {kStockSizeCustom, "Custom"}, {0, ""}, {999, ""},
    };
    for (const auto& [code, key] : cases)
        EXPECT_EQ(LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, code), key);
}

using PaperSizeNames = DialogTest;

TEST_F(PaperSizeNames, EverySizeHasOne)
{
    for (const _PaperSizeSettingMap& row : CompleteStockSizeMap)
        EXPECT_NE(Localized(bundle, row.key), "STRING NOT FOUND") << row.key;
}

TEST(PaperSizes, MillimetresAndPointsAgree)
{
    // Width and length are in hundredths of a millimetre, 2540 to the inch: 21000 becomes about
    // 595.3 points.
    constexpr double kPointsPerUnit = 72 / 2540.0;
    constexpr double kRounding = 2;  // points
    // The printer knows these by dimensions that differ between the two units.
    constexpr SInt32 kGovernmentLetter = 83, kEnvelopeNo9 = 77, kInches8Point5By13Point5[] = {78, 79};

    for (const _PaperSizeSettingMap& row : CompleteStockSizeMap) {
        // The unset row is left out along with the sizes whose two units differ.
        if (testing::Value(row.code, testing::AnyOf(kUnset, kGovernmentLetter, kEnvelopeNo9,
                                                    testing::AnyOfArray(kInches8Point5By13Point5))))
            continue;
        EXPECT_NEAR(row.width * kPointsPerUnit, row.widthInPoints, kRounding) << row.key;
        EXPECT_NEAR(row.length * kPointsPerUnit, row.lengthInPoints, kRounding) << row.key;
    }
}

}  // namespace
