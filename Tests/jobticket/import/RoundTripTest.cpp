// Export, import into an empty print dialog, and export again.
#include "jobticket/import/ImportTest.h"
#include "stock/StockMaps.h"
#include "stock/StockValues.h"
#include "support/Scenario.h"

namespace {

const std::string kShowAdvanced = "pane features \n choose Qshl:16 Advanced \n";

// Through the real panels, each dialog on a home of its own. `expectations` are steps for the dialog that has imported
// the file.
std::string ExpectRoundTrip(const Entries& settings, const std::string& expectations = "",
                            const PPDVariant& printer = PPDVariant())
{
    Scenario original;
    original.withPPD(printer).withTicket(Dict(settings).get()).run(kShowAdvanced + "click QPDE:652 \n file job.xml");
    const std::string document = original.home.read("job.xml");
    EXPECT_TRUE(IsWellFormed(document));

    Scenario empty;
    empty.home.write("job.xml", document);
    empty.withPPD(printer).withOptions({"--job-name", "Another document"});
    empty.run(kShowAdvanced + "click QPDE:651 \n file job.xml \n click QPDE:652 \n file again.xml \n" + expectations +
              "\n choose Qshl:16 @1 \n choose Qshl:16 Advanced \n click QPDE:652 \n file later.xml");
    EXPECT_EQ(empty.home.read("again.xml"), document);
    EXPECT_EQ(empty.home.read("later.xml"), document);
    return document;
}

// One for each choice of the stock menus.
std::vector<Dictionary> OfferedStocks()
{
    const std::pair<const char*, SettingMap> menus[] = {
        {"Size", StockSizeMap},          {"Type", StockTypeMap},
        {"Color", StockColorMap},        {"Punched", StockPunchedMap},
        {"SidesCoated", SidesCoatedMap}, {"kCoatingType", CoatingTypeMap},
        {"Finish", FinishMap},           {"kGrain", GrainMap},
    };
    std::vector<Dictionary> stocks;
    for (const auto& [key, menu] : menus) {
        for (const _SettingMap& item : menu) {
            stocks.push_back(Dict({{"Width", 10160},
                                   {"Length", 48260},
                                   {"CustomType", "Linen"},
                                   {"CustomColor", "Teal"},
                                   {"SidesCoated", 3},
                                   {key, item.ticketValue}}));
        }
    }
    stocks.push_back(Dict({{"Type", 6}, {"CustomType", "Rainbow"}, {"Modulus", 254}, {"Weight", 52}}));
    stocks.push_back(Dict({{"Type", 4}, {"Modulus", 5}, {"Description", " <Tabs> & more "}}));
    return stocks;
}

Dictionary Shift(bool inches, SInt32 x1, SInt32 y2)
{
    return Dict({{"Option", 1}, {"Inches", SInt32{inches}}, {"X1", x1}, {"Y2", y2}});
}

// One setting for a row of the import's feature table, on the sample printer with a finisher of its choices.
struct RowCase {
    const char* name;  // the row's feature, and what sets this case apart
    Entries settings;
    const char* written;  // a text that the file holds for it
    const char* finisher = "HCSR5Finisher";
};

// clang-format off
const RowCase kRowCases[] = {
    {"OutputDestination_Std_Auto", {{".FinishingOutputDestination", 1}}, ">automatic<", "StdFinisher"},
    {"OutputDestination_Std_Stacker", {{".FinishingOutputDestination", 4}}, ">stacker<", "StdFinisher"},
    {"OutputDestination_R5_Top", {{".FinishingOutputDestination", 18}}, ">top<", "R5Finisher"},
    {"OutputDestination_R5_Stacker", {{".FinishingOutputDestination", 4}}, ">stacker<", "R5Finisher"},
    {"OutputDestination_HCSR5_Auto", {{".FinishingOutputDestination", 1}}, ">automatic<"},
    {"OutputDestination_HCSR5_Top", {{".FinishingOutputDestination", 18}}, ">tray-1<"},
    {"OutputDestination_HCSR5_Stacker", {{".FinishingOutputDestination", 4}}, ">stacker-2<"},
    {"OutputDestination_HCSR5_StackerTop", {{".FinishingOutputDestination", 16}}, ">top<"},
    {"OutputDestination_HCSR5_StackerTray", {{".FinishingOutputDestination", 17}}, ">stacker<"},
};
// clang-format on

void PrintTo(const RowCase& row, std::ostream* out)
{
    *out << row.name;
}

class RoundTripOfARow : public testing::TestWithParam<RowCase> {};

}  // namespace

TEST_P(RoundTripOfARow, GivesTheSameFile)
{
    const RowCase& row = GetParam();
    const std::string document = ExpectRoundTrip(row.settings, "", PPDVariant().withDefault("Option1", row.finisher));
    EXPECT_THAT(document, testing::HasSubstr(row.written));
}

INSTANTIATE_TEST_SUITE_P(EveryRowThatTheExportWrites, RoundTripOfARow, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& each) { return std::string(each.param.name); });

TEST(RoundTrip, OfAnUntouchedJob)
{
    ExpectRoundTrip({});
}

TEST(RoundTrip, OfEveryPanelShowsTheImportedValues)
{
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
    EXPECT_EQ(ValuesIn(document, "forms-col"), "Frame 5 700 0");
    EXPECT_EQ(ValuesIn(document, "insert-sheet"), "0 2 21600 27900 9 1 21600 27900");
    EXPECT_EQ(ValuesIn(document, "finishings"), "28 93 90");
}

TEST(RoundTrip, OfEveryStockOfTheMenus)
{
    std::vector<Value> pages;
    for (const Dictionary& stock : OfferedStocks()) {
        const auto page = static_cast<SInt32>(pages.size()) + 1;
        pages.push_back(Dict({{"StartPage", page}, {"EndPage", page}, {"Stock", stock}}));
    }
    EXPECT_THAT(ExpectRoundTrip({{".SpecialPages.ExceptionList", List(pages)}}), testing::HasSubstr("Rainbow"));
}

TEST(RoundTrip, OfANewForm)
{
    const std::string document = ExpectRoundTrip(
        {{".JobType", Dict({{"JobType", 9}})},
         {".BackgroundFormsOptions", Dict({{"UseDocumentName", 1}})},
         {".FinishingOutputDestination", 16}},
        "choose Qshl:16 @1 \n expect QPDE:102 text BackgroundForms \n expect QPDE:126 text contains 'Stacker' \n"
        "choose Qshl:16 @5");
    EXPECT_EQ(ValuesIn(document, "form-save-name"), "Untitled");
}

TEST_F(ImportTest, CarriesEveryValueOfTheMenus)
{
    const auto finishing = [](SInt32 choice) { return Entries{{".FinishingOptions", choice}}; };
    const Entries combined = {{".FinishingStapleCenterValue", 26},
                              {".FinishingHolePunchValue", 33},
                              {".FinishingHolePunchOptions", 4},
                              {".FinishingZFoldValue", 38}};
    const struct {
        const char* key;
        std::vector<SInt32> values;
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
        {".HalftoneScreen", {16, 17, 30, 31}},
        {".OutputOrder", {2, 3, 4, 5}},
        {".AdvancedRotateImage180", {1, 2}},
    };
    for (const auto& c : cases) {
        for (const SInt32 value : c.values) {
            Dictionary original = Dict(c.others);
            original.set(FullKey(c.key), value);
            const std::string document = Exported(original);
            const Dictionary imported = Imported(document);
            for (const char* tag : {"finishings", "job-offset", "sides", "printer-resolution", "halftone-text",
                                    "page-delivery", "page-rotation"})
                EXPECT_EQ(ValuesIn(Exported(imported), tag), ValuesIn(document, tag)) << c.key << ' ' << value;
            EXPECT_NE(Setting(imported, c.key), "unset") << c.key << ' ' << value;
        }
    }
}

TEST(Import, MergesSeveralFilesAndSkipsTheUnreadable)
{
    Scenario job;
    job.home.write("first.xml",
                   JobTicket(At("page-rotation", "keyword", "rotate-180") + At("job-recipient-name", "name", "Ann") +
                             At("job-account-id", "name", "secret")));
    job.home.write("broken.xml", "<zumt>");
    job.home.write("second.xml", JobTicket(At("page-rotation", "keyword", "rotate-0")));
    job.withTicket(Dict({{".FinishingDuplex", 2}, {"com.orvel.Act.zumt.UID", "secret"}}).get()).run(kShowAdvanced + R"(
        click QPDE:640
        click QPDE:651
        file first.xml broken.xml second.xml
        expect window kind print
        expect QPDE:604 text Off
        expect QPDE:640 value 0
        print
    )");
    EXPECT_EQ(job.value("com.orvel.print.JobNotesRecipient"), "Ann");
    EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMDuplexing"), "1");
    EXPECT_THAT(job.err(), testing::HasSubstr("skipped broken.xml: "));
    EXPECT_THAT(job.err(), testing::HasSubstr("\"com.orvel.print.JobNotesRecipient\"\n\"Ann\"\n"));
    EXPECT_THAT(job.err(), testing::Not(testing::HasSubstr("secret")));
}
