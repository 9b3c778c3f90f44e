/*
 * Captures the PostScript for page labels from standard output, has Ghostscript draw it and
 * compares where the ink lies. Page setup is given CUPS options and read back from global
 * variables.
 */
#include <cups/cups.h>

#include "panels/Ink.h"
#include "panels/postscript/PageLabels.h"
#include "panels/postscript/PageSetup.h"
#include "services/ppd/LibCups.h"

using testing::HasSubstr;

namespace {

std::string LabelledPage(const char* classification, std::string_view label, SInt32 orientation = kPagePortrait)
{
    setenv("CLASSIFICATION", classification, true);
    testing::internal::CaptureStdout();
    WriteCommon();
    WriteLabelProlog(label, 36, 756, 612);
    WriteLabels(orientation);
    // Anything left on the operand stack is reported with =, and RenderPage fails on output of any
    // kind.
    return testing::internal::GetCapturedStdout() + "count 0 ne {(the stack is not empty) =} if showpage\n";
}

}  // namespace

TEST(PageLabels, GhostscriptDrawsThemAtTheTopAndTheBottom)
{
    EXPECT_TRUE(InkOf(RenderPage(LabelledPage("none", ""))).isNull());

    const std::string secret = LabelledPage("secret", "");
    EXPECT_THAT(secret, HasSubstr("(SECRET)put"));
    // Ink from 34 to 758 takes in both labels, and the middle, 271 + 70 / 2, is 306, half the
    // width of 612.
    EXPECT_THAT(InkOf(RenderPage(secret)), IsAbout(QRect(271, 34, 70, 724)));

    // Unescaped, the first parenthesis would end the string and quit would run as an operator. The
    // é comes out as its two UTF-8 bytes in octal.
    const std::string hostile = LabelledPage(")quit(", "Memo (é)", kPageReversePortrait);
    EXPECT_THAT(hostile, HasSubstr(R"((\)quit\( - Memo \(\303\251\))put)"));
    EXPECT_NEAR(InkOf(RenderPage(hostile)).center().x(), 306, 2);
}

TEST(PageSetup, TurnsThePageAndItsMarginsToTheOrientation)
{
    // Right and top are measured from the far edges: 612 - 30 = 582 and 1008 - 40 = 968. In
    // landscape the top and bottom margins change places, giving 40 and 612 - 20 = 592.
    const struct {
        const char* options;
        SInt32 orientation;
        std::vector<float> page;  // width, length, left, bottom, right, top
    } cases[] = {
        {"landscape=no", kPagePortrait, {612, 1008, 10, 20, 582, 968}},
        {"landscape", kPageLandscape, {1008, 612, 10, 40, 978, 592}},
        {"orientation-requested=6", kPageReversePortrait, {612, 1008, 10, 20, 582, 968}},
        {"orientation-requested=5", kPageReverseLandscape, {1008, 612, 10, 40, 978, 592}},
    };
    setenv("PPD", ORVEL_SOURCE_DIR "/Resources/printer/SamplePrinter.ppd", true);
    for (const auto& c : cases) {
        cups_option_t* options = nullptr;
        const std::string text =
            "PageSize=Legal Duplex=DuplexTumble page-left=10 page-bottom=20 page-right=30 page-top=40 ";
        const int count = cupsParseOptions((text + c.options).c_str(), 0, &options);
        ppdClose(SetCommonOptions(count, options, true));
        cupsFreeOptions(count, options);

        EXPECT_EQ(Orientation, c.orientation);
        EXPECT_EQ((std::vector{PageWidth, PageLength, PageLeft, PageBottom, PageRight, PageTop}), c.page) << c.options;
    }
    EXPECT_TRUE(Duplex);
    // These globals outlast the test, so they are left at an upright Letter page for whatever runs
    // next.
    PageWidth = 612, PageLength = 792, Orientation = kPagePortrait;
}
