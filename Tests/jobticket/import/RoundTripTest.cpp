// Export, import into an empty print dialog, and export again.
#include "jobticket/import/ImportTest.h"
#include "platform/foundation/Format.h"
#include "stock/StockMaps.h"
#include "stock/StockValues.h"
#include "support/Scenario.h"

namespace {

// Ends with a line break, so the next step can be joined to it directly. The import and export
// buttons are used with this panel showing.
const std::string kShowAdvanced = "pane features \n choose Qshl:16 Advanced \n";

// Through the real panels, each dialog on a home of its own. `expectations` are steps for the dialog that has imported
// the file.
std::string ExpectRoundTrip(const Entries& settings, const std::string& expectations = "",
                            const PPDVariant& printer = PPDVariant(), const std::vector<std::string>& options = {})
{
    // The settings go in as a ticket and not through the controls, so a case can also hold values
    // that no control offers. `printer` and `options` apply to both dialogs; only the settings are
    // withheld from the second.
    Scenario original;
    original.withPPD(printer).withOptions(options).withTicket(Dict(settings).get());
    original.run(kShowAdvanced + "click QPDE:652 \n file job.xml");
    const std::string document = original.home.read("job.xml");
    // Checked first, since two equal files would otherwise pass even if neither could be parsed.
    EXPECT_TRUE(IsWellFormed(document));

    Scenario empty;
    empty.home.write("job.xml", document);
    // The job has another name here, so an export that took the name from the dialog instead of
    // from the imported file would not match the first one.
    empty.withPPD(printer).withOptions(options).withOptions({"--job-name", "Another document"});
    // again.xml is written straight after the import, before `expectations` can touch anything.
    // The panel is then changed to the first and back before later.xml is written, so a panel that
    // alters settings when it is shown or left spoils only the later file, which tells the two
    // causes apart.
    empty.run(kShowAdvanced + "click QPDE:651 \n file job.xml \n click QPDE:652 \n file again.xml \n" + expectations +
              "\n choose Qshl:16 @1 \n choose Qshl:16 Advanced \n click QPDE:652 \n file later.xml");
    EXPECT_EQ(empty.home.read("again.xml"), document);
    EXPECT_EQ(empty.home.read("later.xml"), document);
    // The files being equal does not show that a setting was written at all, so callers look for
    // it in the returned text.
    return document;
}

// One for each choice of the stock menus.
std::vector<Dictionary> OfferedStocks()
{
    // The keys are those of the stock dictionary, each with the table that its menu is built from.
    // A choice added to one of these tables is covered without a change here.
    const std::pair<const char*, SettingMap> menus[] = {
        {"Size", StockSizeMap},          {"Type", StockTypeMap},
        {"Color", StockColorMap},        {"Punched", StockPunchedMap},
        {"SidesCoated", SidesCoatedMap}, {"kCoatingType", CoatingTypeMap},
        {"Finish", FinishMap},           {"kGrain", GrainMap},
    };
    std::vector<Dictionary> stocks;
    for (const auto& [key, menu] : menus) {
        for (const _SettingMap& item : menu) {
            // The fixed entries are companions for choices that need one: dimensions for a custom
            // size, a name for a custom type or colour, and coated sides for a coating. The entry
            // under test comes last; in the SidesCoated pass its key occurs twice, and the later
            // value is the one that has to count.
            stocks.push_back(Dict({{"Width", 10160},
                                   {"Length", 48260},
                                   {"CustomType", "Linen"},
                                   {"CustomColor", "Teal"},
                                   {"SidesCoated", 3},
                                   {key, item.ticketValue}}));
        }
    }
    // 254 is the largest modulus that the import accepts.
    stocks.push_back(Dict({{"Type", 6}, {"CustomType", "Rainbow"}, {"Modulus", 254}, {"Weight", 52}}));
    // The spaces at both ends have to survive, and the angle brackets and the ampersand have to be
    // escaped on the way out and restored on the way in.
    stocks.push_back(Dict({{"Type", 4}, {"Modulus", 5}, {"Description", " <Tabs> & more "}}));
    return stocks;
}

// Gives a shift with only two of its coordinates; Y1 and X2 are left out, so the export has to do
// without them. The row ImageShift passes -3300 with `inches` false and finds -33000 in the file,
// ten times the number.
Dictionary Shift(bool inches, SInt32 x1, SInt32 y2)
{
    // The conversion stores a number, 0 or 1, where a bool would store a boolean value.
    return Dict({{"Option", 1}, {"Inches", SInt32{inches}}, {"X1", x1}, {"Y2", y2}});
}

// One setting for a row of the import's feature table, on the sample printer with a finisher of its choices.
struct RowCase {
    // It is also the end of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;  // the row's feature, and what sets this case apart
    // May hold more than the setting under test, since some are written only in company: a staple
    // position goes with .FinishingOptions 4, and a halftone screen with a resolution.
    Entries settings;
    // The angle brackets around most values pin the whole content of an element: ">8<" is not
    // found in ">18<".
    const char* written;  // a text that the file holds for it
    // The printer's choice for Option1. Rows may leave it out; those for the output trays name it,
    // because the name of a tray in the file depends on it.
    const char* finisher = "HCSR5Finisher";
};

// Has to stand above the table that uses it: objects in one source file are initialized in the
// order of their definitions.
const Value kException = List({Dict({{"StartPage", 2}, {"EndPage", 3}, {"SidesImaged", 2}, {"HalftoneScreen", 17}})});

// Every row that the export writes.
// clang-format off
const RowCase kRowCases[] = {
    {"OutputColor", {{".FinishingOutputColor", 1}}, "monochrome-grayscale"},
    {"Duplex", {{".FinishingDuplex", 2}}, "two-sided-long-edge"},
    {"OutputDestination_Std_Auto", {{".FinishingOutputDestination", 1}}, ">automatic<", "StdFinisher"},
    {"OutputDestination_Std_Stacker", {{".FinishingOutputDestination", 4}}, ">stacker<", "StdFinisher"},
    {"OutputDestination_R5_Top", {{".FinishingOutputDestination", 18}}, ">top<", "R5Finisher"},
    {"OutputDestination_R5_Stacker", {{".FinishingOutputDestination", 4}}, ">stacker<", "R5Finisher"},
    {"OutputDestination_HCSR5_Auto", {{".FinishingOutputDestination", 1}}, ">automatic<"},
    {"OutputDestination_HCSR5_Top", {{".FinishingOutputDestination", 18}}, ">tray-1<"},
    {"OutputDestination_HCSR5_Stacker", {{".FinishingOutputDestination", 4}}, ">stacker-2<"},
    {"OutputDestination_HCSR5_StackerTop", {{".FinishingOutputDestination", 16}}, ">top<"},
    {"OutputDestination_HCSR5_StackerTray", {{".FinishingOutputDestination", 17}}, ">stacker<"},
    {"StockSize", {{".JobLevelStock", Dict({{"Size", 75}, {"Width", 25000}, {"Length", 30000}})}}, ">25000<"},
    {"StockType_Bond", {{".JobLevelStock", Dict({{"Type", 13}})}}, ">bond<"},
    {"StockType_Letterhead", {{".JobLevelStock", Dict({{"Type", 14}})}}, ">letter-head<"},
    {"StockType_Other", {{".JobLevelStock", Dict({{"Type", 22}})}}, ">other<"},
    {"StockType_TabStock", {{".JobLevelStock", Dict({{"Type", 24}, {"Modulus", 5}})}}, ">tab-stock<"},
    {"StockWeight", {{".JobLevelStock", Dict({{"Weight", 90}})}}, ">90<"},
    {"StockColor", {{".JobLevelStock", Dict({{"Color", 10}, {"CustomColor", "Teal"}})}}, ">Teal<"},
    {"StockDescription", {{".JobLevelStock", Dict({{"Description", "Linen"}})}}, ">Linen<"},
    {"StockGrain", {{".JobLevelStock", Dict({{"kGrain", 2}})}}, ">x-grain<"},
    {"StockFinish", {{".JobLevelStock", Dict({{"Finish", 4}})}}, ">semi-coarse<"},
    {"StockCoating", {{".JobLevelStock", Dict({{"SidesCoated", 3}, {"kCoatingType", 4}})}}, ">satin<"},
    {"StockPunch", {{".JobLevelStock", Dict({{"Punched", 2}})}}, "media-hole-count"},
    {"SaveJob", {{".JobType", Dict({{"JobType", 3}})}}, ">save-only<"},
    {"SaveJob_AndPrint", {{".JobType", Dict({{"JobType", 3}, {"SaveDisposition", 2}})}}, ">print-save<"},
    {"SaveJobFormat", {{".JobType", Dict({{"JobType", 3}, {"MediaType", 2}})}}, "multi-page-tiff"},
    {"SaveJobLocation", {{".JobType", Dict({{"JobType", 3}, {"SavedJobLocation", "file:///jobs/"}})}}, "file:///jobs/"},
    {"SaveJobName", {{".JobType", Dict({{"JobType", 3}, {"UseJobName", false}, {"SavedJobName", "Keep"}})}}, ">Keep<"},
    {"HoldJob", {{".JobType", Dict({{"JobType", 2}})}}, ">indefinite<"},
    {"FinishingStaple", {{".FinishingOptions", 4}, {".FinishingStaple1Value", 7}}, ">22<"},
    {"FinishingFold", {{".FinishingOptions", 40}, {".FinishingFoldValue", 46}}, ">1005<"},
    {"FinishingPunchLocation", {{".FinishingOptions", 30}, {".FinishingHolePunchValue", 35}}, ">95<"},
    {"FinishingPunchCount", {{".FinishingOptions", 30}, {".FinishingHolePunchValue", 32},
                             {".FinishingHolePunchOptions", 5}}, ">92<"},
    {"FinishingBind", {{".FinishingOptions", 14}, {".FinishingBindValue", 16}}, ">52<"},
    {"FinishingSBM", {{".FinishingOptions", 3}}, ">13<"},
    {"SlipSheets", {{".FinishingSlipSheet", 2}}, ">slip-sheets<"},
    {"Offset", {{".FinishingOffset", 3}}, ">offset-set<"},
    {"PagesPerSubset", {{".FinishingOffset", 4}, {".FinishingOffsetEnableSubset", 1},
                        {".FinishingOffsetPagesPerSubset", 12}}, ">12<"},
    {"Resolution", {{".Resolution", 4}}, ">1200<"},
    {"HalftoneScreen", {{".Resolution", 4}, {".HalftoneScreen", 51}}, ">150-lpi<"},
    {"LightenDarken", {{".LightenDarken", -3}}, ">-3<"},
    {"TonerSaver_On", {{".TonerSaver", true}}, ">standard<"},
    {"TonerSaver_Off", {{".TonerSaver", false}}, ">none<"},
    {"Antialiasing", {{".Antialiasing", 1}}, "anti-aliasing syntax=\"keyword\">none<"},
    {"Rotation", {{".AdvancedRotateImage180", 1}}, ">rotate-0<"},
    {"ImageShift", {{".ImageShiftOptionsJob", Shift(false, 125, -3300)}}, ">-33000<"},
    {"TessimEmulation", {{".TessimEmulation", 3}}, ">tessimB8-adjustable<"},
    {"OutputOrder", {{".OutputOrder", 3}}, ">reverse-order-face-up<"},
    {"OPISubstitution", {{".OPISubsitution", 3}}, ">do-not-insert<"},
    {"OPIPrescan", {{".OPIPrescan", 4}}, ">pre-scan-and-gather<"},
    {"JobName", {{".JobNotesUseJobName", false}, {".JobNotesJobName", "Q&A"}, {".JobNotesSenderName", "Ann"}},
     ">Q&amp;A<"},
    {"SenderName", {{".JobNotesSenderUseLoginName", false}, {".JobNotesSenderName", "Zoë"}}, ">Zoë<"},
    {"RecipientName", {{".JobNotesRecipientUseLoginName", false}, {".JobNotesRecipient", "Bo"}}, ">Bo<"},
    {"BannerMessage", {{".JobNotesSheetMessage", "Banner"}}, ">Banner<"},
    {"JobStartMessage", {{".JobNotesMessage", "One\nTwo"}}, "One\nTwo"},
    {"AdditionalNotes", {{".JobNotesAdditionalInfo", "Room 4"}}, ">Room 4<"},
    {"HighlightPrintingColor", {{".HighlightColorOptionsJob", Dict({{"HiglightPrintingColor", 7}})}}, ">cardinal<"},
    {"HighlightMappingColor", {{".HighlightColorOptionsJob", Dict({{"HighlightMappingColor", 9}})}}, ">black<"},
    {"HighlightPrintingColor_Mixed", {{".HighlightColorOptionsJob", Dict({{"HiglightPrintingColor", 13},
        {"HighlightColorPrintingRGB", true}, {"HighlightColorPrintingR", 10}, {"HighlightColorPrintingG", 20},
        {"HighlightColorPrintingB", 30}})}}, "color-srgb-blue syntax=\"integer\">30<"},
    {"HighlightMappingColor_Mixed", {{".HighlightColorOptionsJob", Dict({{"HighlightMappingColor", 13},
        {"HighlightColorMappingRGB", false}, {"HighlightColorMappingH", 200}, {"HighlightColorMappingS", 50},
        {"HighlightColorMappingV", 75}})}}, "color-hsv-hue syntax=\"integer\">200<"},
    {"HighlightPrintingColor_Numbered", {{".HighlightColorOptionsJob", Dict({{"HiglightPrintingColor", 15},
        {"HighlightOrvelPrintingColor", 4}})}}, ">orvel-custom-color-4<"},
    {"HighlightMappingAlgorithm", {{".HighlightColorOptionsJob", Dict({{"HighlightMappingAlgorithm", 4}})}},
     ">color-to-highlight<"},
    {"HighlightMismatchAction", {{".HighlightColorOptionsJob", Dict({{"HighlightMismatchAction", 3}})}}, ">hold<"},
    {"ColorTRC", {{".FullColorOptions", Dict({{"FCTRC", "Soft & warm"}})}}, ">Soft &amp; warm<"},
    {"ColorOutputGraphicRendering", {{".FullColorOptions", Dict({{"GraphicRendering", 5}})}}, ">pure-text<"},
    {"ColorOutputImageRendering", {{".FullColorOptions", Dict({{"ImageRendering", 2}})}}, ">relative-colorimetric<"},
    {"ColorOutputTextRendering", {{".FullColorOptions", Dict({{"TextRendering", 6}})}}, ">automatic<"},
    {"ColorOutputProfile", {{".FullColorOptions", Dict({{"DestinationProfile", 1}})}}, ">system-specified<"},
    {"ColorOutputProfile_Named", {{".FullColorOptions", Dict({{"DestinationProfile", "Press"}})}}, ">Press<"},
    {"ColorLightness", {{".FullColorOptions", Dict({{"FCLightness", -20}})}}, ">-20<"},
    {"ColorSaturation", {{".FullColorOptions", Dict({{"FCSaturation", 15}})}}, ">15<"},
    {"ColorContrast", {{".FullColorOptions", Dict({{"FCContrast", 100}})}}, ">100<"},
    {"ColorCastCyanRed", {{".FullColorOptions", Dict({{"FCColorCast", Dict({{"FCCyanRed", -7}})}})}}, ">-7<"},
    {"ColorCastMagentaGreen", {{".FullColorOptions", Dict({{"FCColorCast", Dict({{"FCMagentaGreen", 8}})}})}},
     ">8<"},
    {"ColorCastYellowBlue", {{".FullColorOptions", Dict({{"FCColorCast", Dict({{"FCYellowBlue", -100}})}})}},
     ">-100<"},
    {"ColorRGBSourceProfileImages", {{".FullColorOptions", Dict({{"RGBImagesProfile", 6}})}}, ">Adobe RGB<"},
    {"ColorRGBSourceProfileTextAndGraphics", {{".FullColorOptions", Dict({{"RGBTextAndGraphicsProfile", 3}})}},
     ">Smpte-240m<"},
    {"ColorCMYKSourceProfileImages", {{".FullColorOptions", Dict({{"CMYKImagesProfile", 8}})}}, "(Type1:Art)"},
    {"ColorCMYKSourceProfileTextAndGraphics", {{".FullColorOptions", Dict({{"CMYKTextAndGraphicsProfile", 2}})}},
     ">swop<"},
    {"ColorGraySourceProfileImages", {{".FullColorOptions", Dict({{"GrayImagesProfile", "Dot gain 20%"}})}},
     ">Dot gain 20%<"},
    {"ColorGraySourceProfileTextAndGraphics", {{".FullColorOptions", Dict({{"GrayTextAndGraphicsProfile", "G"}})}},
     ">G<"},
    {"ColorTrapping", {{".FullColorOptions", Dict({{"FCTrapping", 2}})}}, ">off<"},
    {"ColorTrappingLength", {{".FullColorOptions", Dict({{"FCTrapping", 1}, {"FCTrappingFastDirection", 3}})}},
     ">3<"},
    {"ColorTrappingWidth", {{".FullColorOptions", Dict({{"FCTrapping", 1}, {"FCTrappingSlowDirection", 4}})}},
     ">4<"},
    {"ColorBlackOverprint", {{".FullColorOptions", Dict({{"FCBlackOverprint", 2}})}}, ">black-overprint-off<"},
    {"PageExceptions", {{".SpecialPages.ExceptionList", kException}}, "page-overrides"},
    {"PageExceptions_Color", {{".SpecialPages.ExceptionList", List({Dict({{"StartPage", 5}, {"EndPage", 5},
        {"OutputColor", 1}, {"Antialiasing", 2}, {"FullColorOptionsPage", Dict({{"FCLightness", 5}})}})})}},
     "adjust-lightness"},
    {"PageInserts", {{".SpecialPages.InsertList", List({Dict({{"StartPage", 4}, {"Quantity", 2}})})}},
     "insert-after-page-number syntax=\"integer\">4<"},
    {"FormCreateName", {{".JobType", Dict({{"JobType", 9}})},
                        {".BackgroundFormsOptions", Dict({{"UseDocumentName", 0}, {"NewFormString", "Frame"}})}},
     ">Frame<"},
    {"FormMergeName", {{".BackgroundFormsOptions", Dict({{"UseExistingForm", 2}, {"MergeWithString", "Logo"}})}},
     ">Logo<"},
    {"FormMergeCycle", {{".BackgroundFormsOptions", Dict({{"UseExistingForm", 2}, {"MergeWithString", "Logo"},
                                                          {"CyclePages", 3}})}}, "form-cycle-start syntax=\"integer\">3<"},
    {"FormMergeShiftX", {{".BackgroundFormsOptions", Dict({{"UseExistingForm", 2}, {"MergeWithString", "Logo"},
                                                           {"Inches", 0}, {"X1", -25}})}}, ">-2500<"},
    {"FormMergeShiftY", {{".BackgroundFormsOptions", Dict({{"UseExistingForm", 2}, {"MergeWithString", "Logo"},
                                                           {"Inches", 1}, {"Y1", 50}})}}, ">12700<"},
    {"CoverFront", {{".SpecialPages.FrontCover", Dict({{"SidesImaged", 3}})}}, ">print-back<"},
    {"CoverBack", {{".SpecialPages.BackCover", Dict({{"SidesImaged", 4}})}}, ">print-both<"},
};
// clang-format on

void PrintTo(const RowCase& row, std::ostream* out)
{
    *out << row.name;
}

// Adds nothing to the base class. The type ties the test body below to its list of rows and gives
// the suite its name.
class RoundTripOfARow : public testing::TestWithParam<RowCase> {};

}  // namespace

TEST_P(RoundTripOfARow, GivesTheSameFile)
{
    const RowCase& row = GetParam();
    // The finisher is set through the printer description, which both dialogs share, so a tray
    // exported under one name finds the same tray on import.
    const std::string document = ExpectRoundTrip(row.settings, "", PPDVariant().withDefault("Option1", row.finisher));
    // Catches a setting that is dropped by the export: the two files would then still be equal,
    // only without it.
    EXPECT_THAT(document, testing::HasSubstr(row.written));
}

// Makes a separate test of every row, so one failing row does not hide the others and can be run
// by its name.
INSTANTIATE_TEST_SUITE_P(EveryRowThatTheExportWrites, RoundTripOfARow, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& each) { return std::string(each.param.name); });

namespace {

// What the export writes beside the rows of the import's first table.
struct ComesBackCase {
    const char* name;
    // Given to the first dialog only. The two later ones receive them solely by way of the
    // exported file.
    Entries settings;
    // A text that the exported file must contain, as in RowCase.
    const char* written;
    // The expected value may differ from the setting: page numbers 9 to 3 are exported in
    // ascending order and print as 3 to 9. "absent" states that printing must not add the key, as
    // with the size of a landscape page.
    std::vector<std::pair<const char*, const char*>> printed;  // paths as for Scenario::value
    // Passed to all three dialogs, so that the page has the same paper wherever the file is read.
    std::vector<std::string> options = {};
    // Needed where printing opens another window; without an answer the job would not be finished.
    const char* atPrint = "";  // steps after Print
    // Runs when the file has been imported and the first panel is showing, so steps for another
    // panel have to choose it themselves.
    const char* beforePrint = "";
};

const char kLandscapeLetter[] = "--landscape";
// With accounting on, Print first brings up this window. The imported IDs are already filled in,
// so Return is enough to accept them.
const char kAnswerThePrompt[] = "expect window title Accounting \n key Return";

// clang-format off
const ComesBackCase kComesBackCases[] = {
    {"FinishingNone", {{".FinishingOptions", 1}}, "<value syntax=\"enum\">3<",
     {{"com.orvel.print.FinishingOptions", "1"}}},
    {"CustomFinishing", {{".FinishingOptions", 22}, {".FinishingCustom", "Tape & bind"}}, ">Tape &amp; bind<",
     {{"com.orvel.print.FinishingOptions", "22"}, {"com.orvel.print.FinishingCustom", "Tape & bind"}}},
    {"CustomFinishing_Empty", {{".FinishingOptions", 22}, {".FinishingCustom", ""}}, "finishing-template",
     {{"com.orvel.print.FinishingOptions", "22"}, {"com.orvel.print.FinishingCustom", ""}}},
    {"PagesToPrint", {{".PagesToPrintSelected", 1}, {".PagesToPrintFrom", 9}, {".PagesToPrintTo", 3}},
     "upper-bound syntax=\"integer\">9<",
     {{"com.orvel.print.PagesToPrintSelected", "1"}, {"com.orvel.print.PagesToPrintFrom", "3"},
      {"com.orvel.print.PagesToPrintTo", "9"}}},
    {"Accounting", {{"com.orvel.Act.zumt.On", 3}, {"com.orvel.Act.zumt.UID", "ann"},
                    {"com.orvel.Act.zumt.AID", "a&b"}}, ">a&amp;b<",
     {{"com.orvel.Act.zumt.On", "3"}, {"com.orvel.Act.zumt.UID", "ann"}, {"com.orvel.Act.zumt.AID", "a&b"}},
     {}, kAnswerThePrompt,
     "pane accounting \n expect ORVa:101 text 'Accounting Enabled' \n expect ORVa:110 value 1 \n pane features"},
    {"BookletTrimAndSquareFold", {{".FinishingOptions", 40}, {".FinishingFoldValue", 43},
                                  {".FinishingSquareFoldValue", 65}, {".FinishingTrimLengthValue", 13051}},
     ">13051<",
     {{"com.orvel.print.FinishingTrimLengthValue", "13051"}, {"com.orvel.print.FinishingSquareFoldValue", "65"},
      {"com.orvel.print.FinishingFoldValue", "43"}}},
    {"BookletSquareFoldAlone", {{".FinishingOptions", 40}, {".FinishingFoldValue", 43},
                                {".FinishingSquareFoldValue", 62}, {".FinishingTrimLengthValue", -1}},
     ">high-2<",
     {{"com.orvel.print.FinishingTrimLengthValue", "-1"}, {"com.orvel.print.FinishingSquareFoldValue", "62"}}},
    {"CoilPunch", {{".FinishingOptions", 58}, {".FinishingCoilPunchValue", 257}}, "<value syntax=\"enum\">256<",
     {{"com.orvel.print.FinishingOptions", "58"}, {"com.orvel.print.FinishingCoilPunchValue", "257"}}},
    {"Pads_BlankBackCover", {{".JobType", Dict({{"PadEnable", true}})}, {".NoOfPads", 3}, {".PagesPerPads", 25},
                             {".PadBackCover", "Blank Back Cover"}, {".PadLevelStock", Dict({{"Color", 2}})}},
     ">pads-single-back-cover<",
     {{"com.orvel.print.JobType/PadEnable", "true"}, {"com.orvel.print.PagesPerPads", "25"},
      {"com.orvel.print.PadBackCover", "Blank Back Cover"}, {"com.orvel.print.PadLevelStock/Color", "2"}}},
    {"Pads_NoBackCover", {{".JobType", Dict({{"PadEnable", true}})}, {".NoOfPads", 2}, {".PagesPerPads", 4},
                          {".PadBackCover", "No Back Cover"}}, ">pads-single-no-cover<",
     {{"com.orvel.print.JobType/PadEnable", "true"}, {"com.orvel.print.PadBackCover", "No Back Cover"}}},
    {"NamedPaperByName", {{".JobLevelStock", Dict({{"CustomNameOnly", true}, {"CustomName", "Linen 90"}})}},
     ">Linen 90<",
     {{"com.orvel.print.JobLevelStock/CustomNameOnly", "true"},
      {"com.orvel.print.JobLevelStock/CustomName", "Linen 90"}}},
    {"InsertFromTheInserter", {{".SpecialPages.InsertList",
                                List({Dict({{"StartPage", 2}, {"Quantity", 1}, {"Stock", Dict({{"Source", 10}})}})})}},
     ">post-fuser-inserter<", {{"com.orvel.print.SpecialPages.InsertList/@1/Stock/Source", "10"}}},
    {"PaperOfTheLandscapePage", {{".JobLevelStock", Dict({{"Color", 2}})}}, ">27900<",
     {{"com.orvel.print.JobLevelStock/Size", "absent"}, {"com.orvel.print.JobLevelStock/Width", "absent"}},
     {kLandscapeLetter, "--paper", "na-letter"}},
    {"SavedAsFastReprint", {{".JobType", Dict({{"JobType", 3}, {"MediaType", 4}})}}, ">application/X-fast-reprint<",
     {{"com.orvel.print.JobType/MediaType", "4"}}},
    {"SavedAsFastReprintAndDRI", {{".JobType", Dict({{"JobType", 3}, {"MediaType", 5}})}}, "fast-reprint-and-dri",
     {{"com.orvel.print.JobType/MediaType", "5"}}},
    {"ExceptionPageHighlightColor", {{".SpecialPages.ExceptionList", List({Dict({{"StartPage", 2}, {"EndPage", 3},
        {"HighlightColorOptionsPage", Dict({{"HiglightPrintingColor", 7}, {"HighlightMappingColor", 9}})}})})}},
     ">cardinal<",
     {{"com.orvel.print.SpecialPages.ExceptionList/@1/HighlightColorOptionsPage/HiglightPrintingColor", "7"},
      {"com.orvel.print.SpecialPages.ExceptionList/@1/HighlightColorOptionsPage/HighlightMappingColor", "9"}}},
};
// clang-format on

void PrintTo(const ComesBackCase& each, std::ostream* out)
{
    *out << each.name;
}

// A second parameterized suite, because its cases carry the settings expected after printing and
// the row cases do not.
class ComesBack : public testing::TestWithParam<ComesBackCase> {};

}  // namespace

// Exported, imported into a dialog of its own and printed from there.
TEST_P(ComesBack, AndPrintsAsItWasExported)
{
    const ComesBackCase& c = GetParam();
    // One finisher for the whole table; the cases vary the job and not the printer.
    const PPDVariant printer = PPDVariant().withDefault("Option1", "HCSR5Finisher");
    // The document must first pass the same round trip as the rows. What follows adds the step
    // that files alone cannot show, namely what reaches the printed ticket.
    const std::string document = ExpectRoundTrip(c.settings, "", printer, c.options);
    EXPECT_THAT(document, testing::HasSubstr(c.written));

    // A third dialog, because the second has exported twice and changed panels. This one has
    // nothing but the file, so a value found after printing can only come from there or from a
    // default.
    Scenario imported;
    imported.home.write("job.xml", document);
    imported.withPPD(printer).withOptions(c.options);
    // The change to the first panel comes before Print, so the values have to hold when a panel
    // has loaded them, not only directly after the import.
    imported.run(kShowAdvanced + "click QPDE:651 \n file job.xml \n choose Qshl:16 @1 \n" + c.beforePrint +
                 "\n print \n" + c.atPrint);
    // Several paths for one case show that settings which belong together return together, as a
    // pad's sheet count, back cover and stock do.
    for (const auto& [path, value] : c.printed)
        EXPECT_EQ(imported.value(path), value) << path;
}

INSTANTIATE_TEST_SUITE_P(WhatTheExportWrites, ComesBack, testing::ValuesIn(kComesBackCases),
                         [](const testing::TestParamInfo<ComesBackCase>& each) {
                             return std::string(each.param.name);
                         });

// Without any settings the file holds what the export writes for defaults. Importing those must
// not turn them into something that exports differently.
TEST(RoundTrip, OfAnUntouchedJob)
{
    ExpectRoundTrip({});
}

TEST(RoundTrip, OfEveryPanelShowsTheImportedValues)
{
    // The settings are chosen to affect one another, with A3 stock for the job, covers and inserts
    // with and without a stock of their own, and a finishing that combines staples and holes. The
    // steps then visit the panels in turn, since a panel reads the settings when it appears. The
    // job itself is exported with A3, so the Letter sizes expected for the inserts below cannot be
    // the job's stock.
    const std::string document = ExpectRoundTrip(
        {
            {".JobLevelStock", Dict({{"Size", 5}, {"Color", 2}, {"Weight", 120}})},
            {".JobType", Dict({{"JobType", 3},
                               {"SaveDisposition", 2},
                               {"MediaType", 3},
                               {"UseJobName", false},
                               {"SavedJobName", "Keep"}})},
            {".FinishingDuplex", 3},
            {".FinishingOutputDestination", 4},
            {".FinishingOptions", 49},
            {".FinishingStaple2Value", 10},
            {".FinishingHolePunchValue", 32},
            {".FinishingHolePunchOptions", 3},
            {".FinishingSlipSheet", 2},
            {".FinishingOffset", 5},
            {".FinishingOffsetEnableSubset", 1},
            {".FinishingOffsetPagesPerSubset", 12},
            {".SpecialPages.FrontCover", Dict({{"SidesImaged", 2}, {"Stock", Dict({{"Color", 9}, {"Source", 3}})}})},
            {".SpecialPages.BackCover", Dict({{"SidesImaged", 4}})},
            {".SpecialPages.InsertList", List({Dict({{"StartPage", 0}, {"Quantity", 2}}), Dict({{"StartPage", 9}})})},
            {".SpecialPages.ExceptionList", List({Dict({{"StartPage", 2},
                                                        {"EndPage", 4},
                                                        {"SidesImaged", 2},
                                                        {".ImageShiftOptionsPage", Shift(true, 1921, -3)}}),
                                                  Dict({{"StartPage", 7}, {"EndPage", 7}})})},
            {".Resolution", 2},
            {".HalftoneScreen", 31},
            {".ImageShiftOptionsJob", Shift(false, 125, -3300)},
            {".JobNotesUseJobName", false},
            {".JobNotesJobName", "Q&A"},
            {".JobNotesSenderUseLoginName", false},
            {".JobNotesSenderName", "Zoë"},
            {".JobNotesRecipientUseLoginName", false},
            {".JobNotesRecipient", "Ann"},
            {".JobNotesMessage", "One\nTwo"},
            {".JobNotesSheetMessage", "Banner"},
            {".JobNotesAdditionalInfo", "Room 4"},
            {".BackgroundFormsOptions",
             Dict({{"UseExistingForm", 2}, {"MergeWithString", "Frame"}, {"CyclePages", 5}, {"Inches", 0}, {"X1", 7}})},
            {".AdvancedRotateImage180", 2},
            {".OutputOrder", 5},
        },
        R"(
            expect QPDE:604 text On
            expect QPDE:606 value 5
            expect QPDE:681 text A3StockSize
            choose Qshl:16 @1
            expect QPDE:102 text SavedJob
            expect QPDE:106 text contains Blue
            expect QPDE:110 text DuplexShort
            expect QPDE:126 text "Main Tray"
            choose Qshl:16 @3
            expect QPDE:1502 text "600 x 600 Resolution"
            expect QPDE:1602 text 156lpi
            choose Qshl:16 @4
            expect Qshl:2001 text Q&A
            expect Qshl:2002 text Zoë
            expect Qshl:2003 text Ann
            expect Qshl:2010 text "Room 4"
            choose Qshl:16 @2
            check
            choose Qshl:16 @5
            check
        )");
    // The name of the form, the cycle of 5 pages, then the two shifts: X1 is 7 with Inches 0 and
    // is written as 700, and the missing Y1 as 0.
    EXPECT_EQ(ValuesIn(document, "forms-col"), "Frame 5 700 0");
    // Two sheets before the first page and one after page 9, where the ticket gives no quantity.
    // Neither insert has a stock, so both get the paper of the page, Letter, and not the job's A3.
    EXPECT_EQ(ValuesIn(document, "insert-sheet"), "0 2 21600 27900 9 1 21600 27900");
    // One finishing choice, 49, becomes three values in the file. The import has to put them
    // together again to arrive at the same choice.
    EXPECT_EQ(ValuesIn(document, "finishings"), "28 93 90");
}

TEST(RoundTrip, OfEveryStockOfTheMenus)
{
    // All stocks travel in one ticket as page exceptions, which needs a single round trip instead
    // of one for each stock.
    std::vector<Value> pages;
    for (const Dictionary& stock : OfferedStocks()) {
        // Taken before the new page is added, so the pages count from 1. Each exception covers
        // just its own page, and no two of them overlap.
        const auto page = static_cast<SInt32>(pages.size()) + 1;
        pages.push_back(Dict({{"StartPage", page}, {"EndPage", page}, {"Stock", stock}}));
    }
    // Rainbow is the type name of the last stock but one. Finding it shows that the list was
    // written nearly to its end; the comparison inside ExpectRoundTrip covers the contents.
    EXPECT_THAT(ExpectRoundTrip({{".SpecialPages.ExceptionList", List(pages)}}), testing::HasSubstr("Rainbow"));
}

TEST(RoundTrip, OfANewForm)
{
    // The form is to be named after the document, so the name is fixed when the file is written.
    // The second dialog has the job name "Another document", yet its files must still hold the
    // first one's name.
    const std::string document = ExpectRoundTrip(
        {{".JobType", Dict({{"JobType", 9}})},
         {".BackgroundFormsOptions", Dict({{"UseDocumentName", 1}})},
         {".FinishingOutputDestination", 16}},
        "choose Qshl:16 @1 \n expect QPDE:102 text BackgroundForms \n expect QPDE:126 text contains 'Stacker' \n"
        "choose Qshl:16 @5");
    // The original dialog was given no job name, hence Untitled.
    EXPECT_EQ(ValuesIn(document, "form-save-name"), "Untitled");
}

// A file names the trays of the first device behind the printer, which depends on the finisher.
TEST(RoundTrip, OfATrayPrintsOnTheTrayThatWasChosen)
{
    const struct {
        // The finisher decides which trays exist and what they are called in the file.
        const char* finisher;
        // A number does not name a tray by itself. 18 shows as Top Tray on both finishers, but is
        // printed as 18 on R5Finisher and as 20 on HCSR5Finisher.
        SInt32 chosen;
        // The text of the tray menu in the dialog that has imported the file.
        const char* shown;
        SInt32 printed;                   // behind a high capacity stacker the finisher's trays have other numbers
        std::string topTray = "TopTray";  // the printer's choice
    } cases[] = {
        {"R5Finisher", 18, "Top Tray", 18},
        {"R5Finisher", 2, "Top Tray", 2, "Top"},
        {"R5Finisher", 4, "Main Tray", 4},
        {"HCSR5Finisher", 16, "High Capacity Stacker Top Tray", 16},
        {"HCSR5Finisher", 17, "High Capacity Stacker Tray", 17},
        {"HCSR5Finisher", 18, "Top Tray", 20},
    };
    // Each case gets a printer description of its own, made from the default one by setting the
    // finisher and the name of the top tray.
    for (const auto& c : cases) {
        // One step, used twice below: directly after the import and again after the tray menu has
        // been shown, since showing the menu must not change the tray.
        const std::string tray = Format("expect ticket com.orvel.print.FinishingOutputDestination %d \n", c.printed);
        // Replacing TopTray by itself leaves the description as it was. In the second case the
        // printer calls the bin Top, and then the ticket holds 2 where it holds 18 for TopTray.
        ExpectRoundTrip(
            {{".FinishingOutputDestination", c.chosen}},
            tray + "choose Qshl:16 @1 \n expect QPDE:126 text '" + c.shown + "' \n choose Qshl:16 Advanced \n" + tray,
            PPDVariant()
                .withDefault("Option1", c.finisher)
                .replacing("*OutputBin TopTray/", "*OutputBin " + c.topTray + "/"));
    }
}

// A file from a printer with other trays: what Paper/Output shows is what prints.
TEST(RoundTrip, OfATrayThatThePrinterLacksLeavesTheTrayToThePrinter)
{
    // Trays are matched by their names in the file. HCSR5Finisher writes 16 as "top", which on
    // R5Finisher is the Top Tray, 18; it writes 17 as "stacker", which on StdFinisher is the Main
    // Tray, 4.
    const struct {
        const char* exportedOn;
        // On HCSR5Finisher, 18 is written as "tray-1" and 4 as "stacker-2". R5Finisher has no tray
        // under either name, so the choice is left to the printer.
        SInt32 chosen;
        const char* importedOn;
        const char* shown;
        // Text and not a number, so that "absent" can say that no tray may be in the ticket.
        const char* printed;
    } cases[] = {
        {"AdvFinisher", 18, "StdFinisher", "Printer Default", "absent"},
        {"HCSR5Finisher", 18, "R5Finisher", "Printer Default", "absent"},
        {"HCSR5Finisher", 4, "R5Finisher", "Printer Default", "absent"},
        {"HCSR5Finisher", 16, "R5Finisher", "Top Tray", "18"},
        {"HCSR5Finisher", 17, "StdFinisher", "Main Tray", "4"},
    };
    // ExpectRoundTrip does not fit here: it gives both dialogs the same printer, and a second
    // export from a printer with other trays need not equal the first.
    for (const auto& c : cases) {
        Scenario original;
        original.withPPD(PPDVariant().withDefault("Option1", c.exportedOn))
            .withTicket(Dict({{".FinishingOutputDestination", c.chosen}}).get())
            .run(kShowAdvanced + "click QPDE:652 \n file job.xml");
        Scenario other;
        // The file is the only thing handed over; the second dialog starts without a tray setting.
        other.home.write("job.xml", original.home.read("job.xml"));
        other.withPPD(PPDVariant().withDefault("Option1", c.importedOn));
        // The menu and the ticket are checked in the same run, so they cannot disagree: where the
        // menu shows Printer Default, the ticket must hold no tray. The result is tested here as
        // well to add the two finishers and the tray to the message.
        EXPECT_TRUE(other.run(kShowAdvanced + "click QPDE:651 \n file job.xml \n choose Qshl:16 @1 \n" +
                              Format("expect QPDE:126 text '%s' \n choose Qshl:16 Advanced \n", c.shown) +
                              Format("expect ticket com.orvel.print.FinishingOutputDestination %s", c.printed)))
            << c.exportedOn << " " << c.chosen << " on " << c.importedOn;
    }
}

// Goes through Exported and Imported without a dialog, which makes it cheap to try each value of
// each menu on its own.
TEST_F(ImportTest, CarriesEveryValueOfTheMenus)
{
    // The main finishing choice that a detail belongs to. A staple position, for example, is tried
    // together with the choice for that kind of staple.
    const auto finishing = [](SInt32 choice) { return Entries{{".FinishingOptions", choice}}; };
    // Holds the details for staples, holes and Z fold at once, for the choices that combine them.
    // Whichever of the combined choices is set, the details it needs are present.
    const Entries combined = {{".FinishingStapleCenterValue", 26},
                              {".FinishingHolePunchValue", 33},
                              {".FinishingHolePunchOptions", 4},
                              {".FinishingZFoldValue", 38}};
    const struct {
        const char* key;
        // The numbers that the menu behind `key` stores. The gaps are part of the coding: folds
        // jump from 43 to 45 and from 48 to 53.
        std::vector<SInt32> values;
        // Settings without which the value under test would have no effect on the file. The keys
        // that stand alone, such as .Resolution, leave it empty.
        Entries others = {};
    } cases[] = {
        {".FinishingStaple1Value", {5, 6, 7, 8}, finishing(4)},
        {".FinishingStaple2Value", {10, 11, 12, 13}, finishing(9)},
        {".FinishingStapleCenterValue", {26, 27, 28, 29}, finishing(25)},
        {".FinishingBindValue", {15, 16}, finishing(14)},
        {".FinishingFoldValue", {41, 42, 43, 45, 46, 47, 48, 53}, finishing(40)},
        {".FinishingZFoldValue", {38, 39}, finishing(36)},
        {".FinishingHolePunchValue", {32, 33, 34, 35}, finishing(30)},
        {".FinishingHolePunchOptions", {3, 4, 5}, {{".FinishingOptions", 30}, {".FinishingHolePunchValue", 32}}},
        {".FinishingOptions", {3, 49, 50, 51, 52}, combined},
        {".FinishingOffset", {2, 3, 4, 5}},
        {".FinishingDuplex", {1, 2, 3}},
        {".FinishingOutputDestination", {1, 4, 6, 16, 17, 18, 20}},
        {".Resolution", {2, 4}},
        {".HalftoneScreen", {16, 17, 30, 31, 51}},
        {".OutputOrder", {2, 3, 4, 5}},
        {".AdvancedRotateImage180", {1, 2}},
    };
    for (const auto& c : cases) {
        for (const SInt32 value : c.values) {
            // Built anew for each value, so nothing remains of the one before.
            Dictionary original = Dict(c.others);
            // The key goes through FullKey because `set` works on the stored name, while the table
            // uses the short form with a leading dot.
            original.set(FullKey(c.key), value);
            const std::string document = Exported(original);
            // Starts from an empty dictionary, so what the second export writes must have come out
            // of the first file.
            const Dictionary imported = Imported(document);
            // Looks at every one of these tags for every setting, not just the tag that belongs to
            // it. That way a finishing that disturbs the job offset, for instance, is noticed too.
            for (const char* tag : {"finishings", "job-offset", "sides", "printer-resolution", "halftone-text",
                                    "page-delivery", "page-rotation"})
                EXPECT_EQ(ValuesIn(Exported(imported), tag), ValuesIn(document, tag)) << c.key << ' ' << value;
            // Two files that both lack a value would also compare equal, so the imported setting
            // is looked at as well. The number itself is not compared: a tray can come back as
            // another number for the same tray.
            EXPECT_NE(Setting(imported, c.key), "unset") << c.key << ' ' << value;
        }
    }
}

// Settings that no panel here offers, but a ticket may hold.
TEST_F(ImportTest, CarriesEveryValueThatTheExportWritesForATicketsOwnSettings)
{
    const struct {
        // At most one slash is handled: the loop below splits at the first one and makes one inner
        // dictionary.
        const char* path;  // "A/B": B inside the dictionary A
        // Printing colour 15 is not in its list; it has a case in kRowCases, together with the
        // second key that holds its number.
        std::vector<SInt32> values;
        // The element that carries the setting in the file. ValuesIn finds it by its name,
        // wherever it is nested.
        const char* tag;
    } cases[] = {
        {".FinishingOutputColor", {1, 2}, "color-effects-type"},
        {".LightenDarken", {-5, 0, 5}, "adjust-bw-darkness-value"},
        {".Antialiasing", {1, 2}, "anti-aliasing"},
        {".TessimEmulation", {2, 3}, "adjust-bw-darkness-mode"},
        {".OPISubsitution", {2, 3}, "opi-image-insertion"},
        {".OPIPrescan", {2, 3, 4}, "opi-image-pre-scan"},
        {".JobType/JobType", {2}, "job-hold-until"},
        {".HighlightColorOptionsJob/HiglightPrintingColor",
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14},
         "highlight-colorant"},
        {".HighlightColorOptionsJob/HighlightMappingColor",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         "highlight-map-color"},
        {".HighlightColorOptionsJob/HighlightMappingAlgorithm", {1, 2, 3, 4, 5}, "highlight-map"},
        {".HighlightColorOptionsJob/HighlightMismatchAction", {1, 2, 3}, "highlight-colorant-mismatch"},
        {".FullColorOptions/GraphicRendering", {1, 2, 3, 4, 5, 6}, "rendering-intent-graphics"},
        {".FullColorOptions/ImageRendering", {1, 2, 3, 4, 5, 6}, "rendering-intent-images"},
        {".FullColorOptions/TextRendering", {1, 2, 3, 4, 5, 6}, "rendering-intent-text"},
        {".FullColorOptions/RGBImagesProfile", {1, 2, 3, 4, 6}, "undefined-source-rgb-images"},
        {".FullColorOptions/RGBTextAndGraphicsProfile", {1, 2, 3, 4, 6}, "undefined-source-rgb-text"},
        {".FullColorOptions/CMYKImagesProfile",
         {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         "undefined-source-cmyk-images"},
        {".FullColorOptions/CMYKTextAndGraphicsProfile",
         {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         "undefined-source-cmyk-text"},
        {".FullColorOptions/FCTrapping", {1, 2}, "trapping"},
        {".FullColorOptions/FCBlackOverprint", {1, 2}, "black-overprint"},
        {".FullColorOptions/FCLightness", {-100, 100}, "adjust-lightness"},
    };
    for (const auto& c : cases) {
        const std::string path = c.path;
        const size_t slash = path.find('/');
        for (const SInt32 value : c.values) {
            // ".FullColorOptions/FCTrapping" with 1 becomes a dictionary .FullColorOptions that
            // holds FCTrapping 1, and ".OPIPrescan" becomes a single entry.
            const Dictionary original = slash == path.npos
                                            ? Dict({{path, value}})
                                            : Dict({{path.substr(0, slash), Dict({{path.substr(slash + 1), value}})}});
            const std::string document = Exported(original);
            const Dictionary imported = Imported(document);
            // Has to come with the next check, which would also pass if neither file had the
            // element.
            EXPECT_NE(ValuesIn(document, c.tag), "absent") << c.path << ' ' << value;
            EXPECT_EQ(ValuesIn(Exported(imported), c.tag), ValuesIn(document, c.tag)) << c.path << ' ' << value;
            // Stricter than the test of the menus: the very same number must return, so two
            // numbers that are written alike cannot both be listed here.
            EXPECT_EQ(Setting(imported, c.path), std::to_string(value)) << c.path << ' ' << value;
        }
    }
}

// The five files are read in the order given, and each of the three bad ones is refused for a
// reason of its own, while the two good ones around them still take effect.
TEST(Import, MergesSeveralFilesAndSkipsTheUnreadable)
{
    Scenario job;
    // The recipient and the account appear only in this file, so they must outlast second.xml,
    // which does not mention them.
    job.home.write("first.xml",
                   JobTicket(At("page-rotation", "keyword", "rotate-180") + At("job-recipient-name", "name", "Ann") +
                             At("job-account-id", "name", "secret")));
    // The root element is not closed, so parsing fails.
    job.home.write("broken.xml", "<zumt>");
    // This one is well-formed XML, but its root is not that of a job ticket. It shows that being
    // XML is not enough.
    job.home.write("list.plist", "<plist/>");
    // Contradicts the rotation of first.xml. Being later it wins, and the control must show Off.
    job.home.write("second.xml", JobTicket(At("page-rotation", "keyword", "rotate-0")));
    // The ticket starts with two-sided printing and a user ID, to see what becomes of settings
    // that neither file names. missing.xml is not written, so opening it fails. At Print the
    // accounting window asks for a user ID before the job can go on.
    job.withTicket(Dict({{".FinishingDuplex", 2}, {"com.orvel.Act.zumt.UID", "secret"}}).get()).run(kShowAdvanced + R"(
        click QPDE:640
        click QPDE:651
        file first.xml broken.xml list.plist second.xml missing.xml
        expect window kind alert
        expect window text contains 'Some files were skipped; the others were imported.'
        expect window text contains '“broken.xml”: it is not an XML file.'
        expect window text contains '“list.plist”: it is not an Orvel job ticket.'
        expect window text contains '“missing.xml”: it cannot be read.'
        check
        ok
        expect window kind print
        expect QPDE:604 text Off
        expect QPDE:640 value 0
        print
        expect window title Accounting
        type ORVa:501 ann
        key Return
    )");
    EXPECT_EQ(job.value("com.orvel.print.JobNotesRecipient"), "Ann");
    EXPECT_EQ(job.value("com.orvel.Act.zumt.AID"), "secret");
    // 1 is the print system's value for one-sided. The ticket asked for duplex 2, but neither file
    // has a sides element, and an import resets what a file leaves out of this kind.
    EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMDuplexing"), "1");
    EXPECT_THAT(job.err(), testing::HasSubstr("skipped broken.xml: "));
    // The settings of the printed job are listed here as a key and a value on lines of their own.
    // An ordinary setting has to appear, or the next check would prove nothing.
    EXPECT_THAT(job.err(), testing::HasSubstr("\"com.orvel.print.JobNotesRecipient\"\n\"Ann\"\n"));
    // The account was printed with this very value, as checked above, so its absence here shows
    // that the listing leaves accounting IDs out.
    EXPECT_THAT(job.err(), testing::Not(testing::HasSubstr("secret")));
}

TEST(Import, NamesAFewOfManySkippedFilesAndCountsTheRest)
{
    Scenario job;
    std::string files;
    // The numbers are padded to two digits so that the names sort as the numbers do, from 01.xml
    // to 40.xml. `write` returns the path, which goes straight into the step that picks the files.
    for (int file = 1; file <= 40; ++file)
        files += ' ' + job.home.write((file < 10 ? "0" : "") + std::to_string(file) + ".xml", "not a ticket");
    // Ten names are given and the other 30 are only counted, which keeps the alert to a readable
    // size. With no file imported, the heading differs from the one for a partial success.
    job.run(kShowAdvanced + "click QPDE:651 \n file" + files + R"(
        expect window text contains 'None of the job tickets could be imported.'
        expect window text contains '“10.xml”: it is not an XML file.'
        expect window text contains '…and 30 more.'
        check
        show window
        ok
        expect window kind print
    )");
    // "show window" prints the alert's text, so the eleventh name can be looked for: the list must
    // stop exactly after 10.xml.
    EXPECT_THAT(job.out(), testing::Not(testing::HasSubstr("11.xml")));
}

TEST(Import, SaysWhyALoneFileIsSkipped)
{
    std::string deep;
    // Wraps one more pair of tags around the text at each turn, which gives 300 levels. JobTicket
    // adds two more. The document is well-formed, so its depth is the only thing left to object
    // to.
    for (int level = 0; level < 300; ++level)
        deep = "<a>" + deep + "</a>";
    Scenario job;
    job.home.write("deep.xml", JobTicket(deep));
    // A single file has a heading in the singular, without the mention of skipped files that a
    // mixed selection gets. After the alert the print dialog must still be usable.
    job.run(kShowAdvanced + R"(
        click QPDE:651
        file deep.xml
        expect window text contains 'The job ticket could not be imported.'
        expect window text contains '“deep.xml”: its elements are nested too deeply.'
        ok
        expect window kind print
    )");
}
