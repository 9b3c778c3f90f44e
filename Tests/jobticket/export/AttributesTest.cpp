/*
 * Exports small sets of settings as whole job tickets and compares the values of one element at a
 * time. Tables of cases run through Written, which builds the ticket, has Exported check that it
 * is well-formed and picks the element out with ValuesIn. The last test calls WriteZUmtCommands
 * directly instead and compares the raw text.
 */
#include "jobticket/JobTickets.h"
#include "jobticket/export/Commands.h"
#include "services/Conventions.h"

namespace {

// Sees only the first element of that name, with its tags stripped. An element that exists but is
// empty gives "", which differs from "absent".
std::string Written(const Entries& settings, const std::string& tag)
{
    const Dictionary job = Dict(settings);
    return ValuesIn(Exported(job), tag);
}

}  // namespace

TEST(ExportedMedium, FollowsTheStock)
{
    // Sizes are in hundredths of a millimetre, and 21600 by 27900 is what comes out when no usable
    // size is set. Size 75 takes its own Width and Length, but only with both: 12345 without a
    // Length falls back to the default. Modulus 5 is written for types 33 and 24 and dropped for
    // type 2. The two coating values stand for front and back, so SidesCoated 3 gives "glossy
    // none" and 4 gives "none matte".
    const struct {
        Entries stock;
        const char* values;
    } cases[] = {
        {{{"Type", 30}, {"SidesCoated", 3}, {"kCoatingType", 5}}, "stationery2 21600 27900 glossy none"},
        {{{"Type", 33}, {"Modulus", 5}, {"Weight", 80}}, "pre-cut-tabs 5 229 21600 27900"},
        {{{"Type", 24}, {"Modulus", 5}}, "tab-stock 5 21600 27900"},
        {{{"Type", 2}, {"Modulus", 5}, {"Color", 6}}, "transparency no-color 21600 27900"},
        {{{"Type", 11}, {"Punched", 1}, {"Color", 21}}, "stationery 3 custom7 21600 27900"},
        {{{"Type", 14}, {"Punched", 1}}, "letter-head 0 21600 27900"},
        {{{"Type", 40}, {"Finish", 1}}, "stationery 21600 27900 coarse"},
        {{{"Type", 10}, {"Size", 75}, {"Width", 12345}, {"Length", 20000}}, "standard 12345 20000"},
        {{{"Size", 75}, {"Width", 12345}}, "21600 27900"},
        {{{"SidesCoated", 4}, {"kCoatingType", 5}}, "21600 27900 none matte"},
        {{{"SidesCoated", 1}}, "21600 27900 none none"},
        {{{"Source", 3}, {"Size", 5}, {"Color", 2}}, "blue 29700 42000"},
        {{{"CustomName", "Mine"}, {"CustomNameOnly", false}, {"Size", 5}}, "29700 42000"},
        {{{"Weight", kUnset}, {"Type", 4}, {"Modulus", kUnset}, {"SidesCoated", kUnset}}, "pre-cut-tabs 21600 27900"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written({{".JobLevelStock", Dict(c.stock)}}, "media-col"), c.values);
}

TEST(ExportedFinishing, HasTheMembersOfTheChoiceOnly)
{
    const struct {
        SInt32 choice;
        const char* members;
        Entries values = {};
    } cases[] = {
        {0, "absent"},
        {kUnset, "absent"},
        {0, "110", {{".BookletFoldStaple", 8}}},
        {0, "111", {{".BookletFoldStaple", 7}}},
        {1, "3"},
        {3, "13"},
        {4, "22"},
        {25, "35", {{".FinishingStaple1Value", kUnset}, {".FinishingStapleCenterValue", 28}}},
        {14, "52"},
        {18, "1001", {{".FinishingFoldValue", 20}}},
        {22, "absent"},
        {40, "1005"},
        {30, "94 91"},
        {34, "96 92", {{".FinishingHolePunchOptions", 5}}},
        {30, "absent", {{".FinishingHolePunchValue", 31}}},
        {36, "1008"},
        {49, "22 94 91"},
        {49, "22 91", {{".FinishingHolePunchValue", 49}}},
        {50, "22 1008 94 90", {{".FinishingHolePunchOptions", 3}}},
        {51, "22 1008"},
        {52, "1008 94", {{".FinishingHolePunchOptions", kUnset}}},
        {58, "256"},
    };
    for (const auto& c : cases) {
        // Every row starts with a value for each kind of finishing, so a member that does not
        // belong to the choice would show up. The row's own entries go last because Dict sets them
        // in order and the later one must win: kUnset for staple 1 in the row for choice 25 takes
        // the place of 7.
        Entries settings = {{".FinishingOptions", c.choice},   {".FinishingStaple1Value", 7},
                            {".FinishingHolePunchValue", 33},  {".FinishingZFoldValue", 39},
                            {".FinishingBindValue", 16},       {".FinishingFoldValue", 46},
                            {".FinishingCoilPunchValue", 257}, {".FinishingCustom", "Glue"}};
        settings.insert(settings.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(Written(settings, "finishings"), c.members) << c.choice;
        // All rows carry "Glue", yet only choice 22 may write it, and that choice writes no
        // finishings.
        EXPECT_EQ(Written(settings, "finishing-template"), c.choice == 22 ? "Glue" : "absent");
    }
}

TEST(ExportedAttributes, FollowTheirSettings)
{
    const std::pair<std::string, Value> pads[] = {{".NoOfPads", 2}, {".PadBackCover", "No Back Cover"}};
    const auto jobType = [](const Entries& entries) {
        return std::pair<std::string, Value>(".JobType", Dict(entries));
    };
    const auto forms = [](const Entries& entries) {
        return std::pair<std::string, Value>(".BackgroundFormsOptions", Dict(entries));
    };
    // Many rows pin what suppresses an element: a page range from 0, accounting mode 2, or
    // PadEnable false. The forms rows show the scaling of Y1: 100 becomes 10000 when Inches is 0,
    // but stays 100 with FullPrecision. JobType 4 without a name still writes save-name, hence ""
    // and not "absent".
    const struct {
        Entries settings;
        const char *tag, *values;
    } cases[] = {
        {{pads[0], pads[1], jobType({{"PadEnable", true}})}, "pad-printing", "pads-single-no-cover"},
        {{pads[0], pads[1], jobType({{"PadEnable", false}})}, "pad-printing", "absent"},
        {{jobType({{"JobType", 1}}), forms({{"NewFormString", "Stale"}})}, "form-save", "absent"},
        {{jobType({{"JobType", 9}}), forms({{"UseDocumentName", 1}}), {"com.apple.print.JobInfo.PMJobName", "Doc"}},
         "form-save-name",
         "Doc"},
        {{forms({{"MergeWithString", "F"}, {"Inches", 0}, {"Y1", 100}})}, "forms-col", "F 0 0 10000"},
        {{forms({{"MergeWithString", "F"}, {"FullPrecision", true}, {"Y1", 100}})}, "forms-col", "F 0 0 100"},
        {{jobType({{"JobType", 2}})}, "job-hold-until", "indefinite"},
        {{jobType({{"JobType", 2}})}, "job-save-disposition", "absent"},
        {{jobType({{"JobType", 3}, {"MediaType", kUnset}})},
         "job-save-disposition",
         "save-only file:///job-repository/"},
        {{jobType({{"JobType", 4}})}, "save-name", ""},
        {{{".FinishingOptions", 40},
          {".FinishingFoldValue", 43},
          {".FinishingSquareFoldValue", 66},
          {".FinishingTrimLengthValue", -1}},
         "booklet-making",
         "short-edge-n-sheet-convex low-2 none none 0"},
        {{{"com.apple.print.PrintSettings.PMDuplexing", 3}}, "sides", "two-sided-short-edge"},
        {{{".AdvancedRotateImage180", 1}}, "page-rotation", "rotate-0"},
        {{{".AdvancedRotateImage180", 0}}, "page-rotation", "absent"},
        {{{".LightenDarken", kUnset}}, "adjust-bw-darkness-value", "absent"},
        {{{".PagesToPrintSelected", 1}, {".PagesToPrintFrom", 0}, {".PagesToPrintTo", 5}}, "page-ranges", "absent"},
        {{{"com.orvel.Act.zumt.On", 2}, {"com.orvel.Act.zumt.UID", "u"}}, "job-accounting-user-id", "absent"},
        {{{".JobNotesJobName", "No sender"}}, "job-name", "absent"},
        {{{".HighlightColorOptionsJob", Dict({{"HiglightPrintingColor", 9}})}}, "highlight-colorant", "absent"},
        {{{".HighlightColorOptionsJob",
           Dict({{"HighlightMappingColor", 13}, {"HighlightColorMappingRGB", true}, {"HighlightColorMappingG", 8}})}},
         "color-srgb-col",
         "0 8 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.settings, c.tag), c.values) << c.tag;
}

TEST(ExportedNames, AreCutBetweenCharactersAndBeforeEscaping)
{
    // With 28 letters in front, "b&" fills 30 bytes and "c" is cut. Escaping first would have cut
    // inside "&amp;". The two UTF-8 bytes of "é" would end at byte 31, so the whole character
    // goes.
    const std::string start(28, 'a');
    const auto color = [](const std::string& name) {
        return Written({{".JobLevelStock", Dict({{"Color", 10}, {"CustomColor", name}})}}, "media-color");
    };
    EXPECT_EQ(color(start + "b&c"), start + "b&amp;");
    EXPECT_EQ(color(start + "bé"), start + "b");
    EXPECT_EQ(color("a\x01z"), "az");

    // Far longer than the limits below: the recipient is kept whole, the form name stops at 255
    // and the curve name at 1023.
    const std::string message(5000, 'm');
    EXPECT_EQ(Written({{".JobNotesRecipient", message}}, "job-recipient-name"), message);
    EXPECT_EQ(Written({{".BackgroundFormsOptions", Dict({{"MergeWithString", message}})}}, "form-name").size(), 255u);
    EXPECT_EQ(Written({{".FullColorOptions", Dict({{"FCTRC", message}})}}, "trc-name").size(), 1023u);
}

TEST(ExportCommands, WriteAlsoWhatNoSettingAsksFor)
{
    // Each call appends to this string, so the expected lines follow the order of the calls.
    // Command 15 adds nothing, and offset 9 leaves an empty set.
    std::string text;
    const ZUmtWriteContext out(text, 0);
    WriteZUmtCommands(out, ZUmtCommand::Copies, 12);
    WriteZUmtCommands(out, ZUmtCommand::SheetCollate, 7);
    WriteZUmtCommands(out, ZUmtCommand::Orientation, 3);
    WriteZUmtCommands(out, ZUmtCommand::Orientation, 4);
    WriteZUmtCommands(out, ZUmtCommand{15}, 1);
    WriteZUmtCommands(out, ZUmtCommand::JobOffset, 9);
    EXPECT_EQ(text, R"(<copies syntax="integer">12</copies>
<sheet-collate syntax="keyword">uncollated</sheet-collate>
<orientation-requested syntax="enum">6</orientation-requested>
<orientation-requested syntax="enum">3</orientation-requested>
<job-offset syntax="1setOf">
</job-offset>
)");
}
