/*
 * Compares the output of Format with literal texts, first where the arguments suit the format and
 * then where they do not. Arguments carry their own type, so a mismatch still prints the value.
 */
#include <gmock/gmock.h>

#include "platform/foundation/Format.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/Ref.h"

namespace {

TEST(Format, PrintsAsPrintfDoesInAnyLocale)
{
    // German writes a decimal comma; the points expected below show that the locale has no say.
    SetCurrentLocale("de_DE");
    EXPECT_EQ(Format("%@, %@ and %s", "a", Adopt(CFStringCreate("é")).get(), std::string("c")), "a, é and c");
    EXPECT_EQ(Format("%d %ld %u", -12345, SInt64{1} << 40, 0x80000000u), "-12345 1099511627776 2147483648");
    EXPECT_EQ(Format("%02X%02X %x %03o", 10, 255, 255, 8), "0AFF ff 010");
    EXPECT_EQ(Format("%3.2f %f %.0f %.1f", 1234.567, 0.5f, 2.6, 7), "1234.57 0.500000 3 7.0");
    EXPECT_EQ(Format("[%4d][%-4d][%04d][%1d]", -7, -7, -7, -7), "[  -7][-7  ][-007][-7]");
    EXPECT_EQ(Format("%d%% of %%d", 50), "50% of %d");
}

TEST(Format, EnumeratorsAreIntegers)
{
    enum Limit : SInt32 { kLimit = 1'000'000 };
    EXPECT_EQ(Format("%d %X", kLimit, kLimit), "1000000 F4240");
}

TEST(Format, IsSafeWithAnyFormatAndAnyArguments)
{
    EXPECT_EQ(Format("%@ of %d.", 1), "1 of .");
    EXPECT_EQ(Format("none", 1, "two"), "none");
    EXPECT_EQ(Format("%d %s %d", "text", 5, 2.5), "text 5 2.5");
    // The text of an argument is not searched for places again.
    EXPECT_EQ(Format("%@", "%@%d", 1), "%@%d");
    EXPECT_EQ(Format("%n 100% sure %0", 1), "%n 100% sure %0");
    EXPECT_EQ(Format("<%@>", CFStringRef{}), "<>");

    // The number has 309 digits before the point, and the pattern allows at most 100 after it, so
    // the huge precision must be cut down.
    const std::string huge = Format("%999999999.999999999f", -1e308);
    EXPECT_THAT(huge, testing::MatchesRegex("-1[0-9]{308}\\.0{1,100}"));
}

}  // namespace
