/*
 * Checks how a PPD is opened, translated to UTF-8 and matched against choice tables and print
 * tickets. A test writes printer.ppd under its private home, or starts a job on an altered sample
 * PPD, and then asks for the current PPD. That PPD is shared state and stays open between calls,
 * so a test that counts openings has to close it first. Choices then flow from the PPD into a
 * popup, whose items are compared as strings of the form text=value/command.
 */
#include "platform/system/Files.h"
#include "platform/system/Machine.h"
#include "platform/toolbox/Controls.h"
#include "services/PrinterFixture.h"
#include "services/ppd/PPD.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using namespace testing::internal;  // for capturing what is printed

namespace {

class PPD : public PrinterFixture {
protected:
    void installLocalizer() const
    {
        // The plug-in is a bundle: Info.plist names the executable "localizer", so the library has
        // to be stored under exactly that name for the bundle to find it.
        const std::string contents = "bundle/Contents/Resources/Vantapod.plugin/Contents/";
        home.write(contents + "Info.plist",
                   "<plist><dict><key>CFBundleExecutable</key><string>localizer</string></dict></plist>");
        home.write(contents + "Linux/localizer", ReadFile(ORVEL_BINARY_DIR "/lib/libprobe.so").value());
    }

    // What the localizer reports while the PPD is asked for twice.
    static std::string ReportOfOpening()
    {
        // A PPD left open would be handed out again without an opening, and nothing would be
        // reported.
        PPDCloseCurrent();
        CaptureStdout();
        const PPDRef first = PPDGetCurrent();
        EXPECT_EQ(PPDGetManufacturer(first), "Orvel");
        // The second request stays inside the capture: it has to return the same PPD, and a second
        // call of the localizer would show up as an extra line in the report.
        EXPECT_EQ(PPDGetCurrent(), first);
        return GetCapturedStdout();
    }
};

TEST_F(PPD, ABrokenOneGivesFallbacksAndIsTriedAgain)
{
    home.write("printer.ppd", "no PPD");
    ASSERT_EQ(PPDGetCurrent(), nullptr);
    // With no usable PPD the limits come from built-in values, and the calls below accept a null
    // PPD and answer with an empty text, MacRoman, no choice or an empty popup.
    EXPECT_THAT(GetMediaLimits(), FieldsAre(432, 432, 864, 864));
    EXPECT_EQ(PPDGetManufacturer(nullptr), "");
    EXPECT_EQ(PPDGetEncoding(nullptr), TextEncoding::MacRoman);
    EXPECT_EQ(PPDCopyDefaultChoice(nullptr, "Duplex"), std::nullopt);
    EXPECT_EQ(PPDPopulatePopupWithChoices(popup, nullptr, "Duplex", true), 0);

    // Nothing is closed in between, so the limits can change here only if the failed opening was
    // not remembered.
    home.write("printer.ppd", PPDVariant().text());
    EXPECT_THAT(GetMediaLimits(), FieldsAre(288, 432, 936, 1368));
}

TEST_F(PPD, TheLocalizerIsCalledOncePerOpeningOn105)
{
    // A missing plug-in is no error: the PPD opens and its manufacturer is read as usual, with
    // nothing printed.
    EXPECT_EQ(ReportOfOpening(), "");
    installLocalizer();
    EXPECT_EQ(ReportOfOpening(), "localizer Localize\n");
    EXPECT_EQ(ReportOfOpening(), "localizer Localize\n");
}

TEST_F(PPD, TheLocalizerIsNotCalledOn104)
{
    // The plug-in is installed here as well, so the silence comes from the system version and not
    // from a missing plug-in.
    installLocalizer();
    SetSystemVersion({10, 4});
    EXPECT_EQ(ReportOfOpening(), "");
}

// Not from ISOLatin5, which libcups takes for the Cyrillic ISO 8859-5.
TEST_F(PPD, TextsArriveAsUTF8)
{
    // Angle brackets in a PPD text hold bytes in hexadecimal. The same é is byte E9 in ISO Latin 1
    // but 8E in the Mac encoding, so each row passes only if the declared encoding is the one
    // used.
    const struct {
        std::string encoding, bytes, text;
    } cases[] = {
        {"ISOLatin1", "<E9>", "é"}, {"ISOLatin2", "<B3>", "ł"},     {"MacStandard", "<8E>", "é"},
        {"UTF-8", "<C3A9>", "é"},   {"JIS83-RKSJ", "<8E86>", "紙"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        // "One-Sided" is the text of the choice None of Duplex; replacing it puts the bytes where
        // both the direct lookup and the popup read them.
        startJob(PPDVariant().replacing("ISOLatin1", c.encoding).replacing("One-Sided", c.bytes));
        EXPECT_EQ(PPDCopyChoiceText(PPDGetCurrent(), "Duplex", "None"), c.text);
        PPDPopulatePopupWithChoices(popup, PPDGetCurrent(), "Duplex", false);
        EXPECT_EQ(items().at(0), c.text + "=1");
    }
    // An unknown choice of a known option and an unknown option both give no text, rather than an
    // empty one.
    EXPECT_EQ(PPDCopyChoiceText(PPDGetCurrent(), "Duplex", "Missing"), std::nullopt);
    EXPECT_EQ(PPDCopyChoiceText(PPDGetCurrent(), "Missing", "None"), std::nullopt);
}

// What cannot be read is replaced, and what can stays.
TEST_F(PPD, ATextThatIsNotTheUTF8ItClaimsIsMadeUTF8)
{
    // Each byte that is not part of a valid sequence becomes one U+FFFD. C0 AF is an overlong form
    // and gives two, the surrogate ED A0 80 gives three, F4 90 80 80 lies above U+10FFFF and gives
    // four, and the cut-off E2 82 gives two.
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"Caf<E9> <C3A9>", "Caf\uFFFD é"},
        {"<FF>One<C0AF>", "\uFFFDOne\uFFFD\uFFFD"},
        {"<EDA080>Two<F4908080>", "\uFFFD\uFFFD\uFFFDTwo\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"Cut <E282>", "Cut \uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        startJob(PPDVariant().replacing("ISOLatin1", "UTF-8").replacing("One-Sided", c.bytes));
        EXPECT_EQ(PPDCopyChoiceText(PPDGetCurrent(), "Duplex", "None"), c.text);
        PPDPopulatePopupWithChoices(popup, PPDGetCurrent(), "Duplex", false);
        EXPECT_EQ(items().at(0), c.text + "=1");
    }
}

TEST_F(PPD, TextsOfNoNamedEncodingAreNotConvertedTwice)
{
    // Without the encoding line, E9 has to be read once as ISO Latin 1. Converting the resulting
    // UTF-8 bytes C3 A9 a second time would show two wrong characters in place of é.
    startJob(PPDVariant().replacing("*LanguageEncoding: ISOLatin1\n", "").replacing("One-Sided", "<E9>"));
    EXPECT_EQ(PPDCopyChoiceText(PPDGetCurrent(), "Duplex", "None"), "é");
}

TEST_F(PPD, AMenuLeavesOutWhatConflictsWithTheEquipment)
{
    startJob(PPDVariant().withDefault("Option1", "StdFinisher"));
    // With false as the last argument conflicting choices stay in, which gives six items; the same
    // option with true gives three below.
    EXPECT_EQ(PPDPopulatePopupWithChoices(popup, PPDGetCurrent(), "OutputBin", false), 6);
    EXPECT_EQ(GetControlMaximum(popup), 6);

    EXPECT_EQ(PPDPopulateMenuWithChoices(GetControlMenu(popup), PPDGetCurrent(), "OutputBin", 'bins', true), 3);
    EXPECT_THAT(items(), ElementsAre("Printer Default=unset/bins", "Automatically Select=1/bins", "Main Tray=4/bins"));

    // The last bin, which conflicts, is still marked; it must not empty the next menu.
    EXPECT_EQ(PPDPopulatePopupWithChoices(popup, PPDGetCurrent(), "Duplex", true), 3);
}

TEST_F(PPD, WhatIsUnknownIsReportedAndLeftOut)
{
    // The altered resolution has no row in the choice table, so it is skipped with a message while
    // its neighbour stays.
    startJob(PPDVariant().replacing("1200x1200dpi", "2400x2400dpi"));
    CaptureStderr();
    PPDPopulatePopupWithChoices(popup, PPDGetCurrent(), "Resolution", true);
    EXPECT_THAT(items(), ElementsAre("600 dpi=2"));
    // An option the PPD lacks still empties the popup, so the resolution from the previous fill
    // does not linger.
    PPDPopulatePopupWithChoices(popup, PPDGetCurrent(), "OVFold", true);
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_EQ(GetCapturedStderr(),
              "Skipped unrecognized choice in PPD: 2400x2400dpi\nExpected PPD option not found: OVFold\n");
}

TEST_F(PPD, TheTicketsChoiceHoldsOverTheDefault)
{
    // Shows whether the call wrote to its output at all, which a plain zero could not.
    constexpr SInt32 kUntouched = 999;
    const auto valueOf = [&](const char* option) {
        SInt32 value = kUntouched;
        PPDGetTicketValueForChoiceOrDefault(PPDGetCurrent(), job->settings(), option, &value);
        return value;
    };
    // No choice is in the ticket yet, so the PPD's defaults count. A default without a ticket
    // value is written as kPPDUnknownChoice, whereas an option the PPD lacks leaves the output as
    // it was.
    EXPECT_EQ(valueOf("MediaType"), 23);
    EXPECT_EQ(valueOf("Option1"), kPPDUnknownChoice);
    EXPECT_EQ(valueOf("OVFold"), kUntouched);

    PPDSetCurrentChoice(job->settings(), "MediaType", "CardStockF");
    // An empty choice is ignored and does not erase the one set before.
    PPDSetCurrentChoice(job->settings(), "MediaType", "");
    EXPECT_EQ(PPDCopyCurrentChoice(job->settings(), "MediaType"), "CardStockF");
    EXPECT_EQ(valueOf("MediaType"), 43);

    // An array is not a usable choice, so the value falls back from the ticket's 43 to the
    // default's 23.
    CFDictionarySetValue(PMTicketGetPPDDict(job->settings()), "MediaType", Adopt(CFArrayCreateMutable()));
    EXPECT_EQ(valueOf("MediaType"), 23);
}

// Names and values are not paired one to one, and the first match wins in both directions.
// CardStockF stands for 43, but 43 leads back to CardStock, which itself stands for 12. What has
// no row gives an empty name or kPPDUnknownChoice.
TEST(PPDChoices, TheFirstRowThatMatchesHolds)
{
    EXPECT_EQ(PPDTicketValueForChoice("MediaType", "CardStock"), 12);
    EXPECT_EQ(PPDChoiceForTicketValue("MediaType", 43), "CardStock");
    EXPECT_EQ(PPDChoiceForTicketValue("OutputBin", 5), "Upper");
    EXPECT_EQ(PPDChoiceForTicketValue("InputSlot", 0), "Auto");
    EXPECT_EQ(PPDChoiceForTicketValue("Duplex", 4), "");
    EXPECT_EQ(PPDChoiceForTicketValue("Missing", 1), "");
    EXPECT_EQ(PPDTicketValueForChoice("Duplex", "Missing"), kPPDUnknownChoice);
}

}  // namespace
