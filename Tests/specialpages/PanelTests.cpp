#include "support/PaperJob.h"

namespace {

const std::string kPanel = "choose Qshl:16 SpecialPagesTitle\n";

}  // namespace

TEST(SpecialPagesPanel, PagesReachTheTicketAndComeBackFromIt)
{
    PaperJob job;
    job.run(kPanel + R"(
        click QPDE:100
        choose QPDE:3001 'Same Covers'
        choose QPDE:3101 OtherColor StockColorBlue
        choose QPDE:3102 CoverPrintSide1
        expect QPDE:3111 enabled false
        expect QPDE:3110 text 'Color: Blue'
        choose QPDE:3001 'Different Covers'
        choose QPDE:3117 @3
        check
        ok

        click QPDE:200
        expect QPDE:4010 enabled false
        type QPDE:4110 3
        type QPDE:4120 '5, a2'
        choose QPDE:4135 OtherSize A4StockSize
        check
        ok

        click QPDE:300
        type QPDE:5100 5-7
        choose QPDE:5130 DuplexShort
        choose QPDE:5111 OtherWeight 90
        check
        choose QPDE:5000 ImageOptions
        click QPDE:5153
        choose QPDE:964 MirrorX
        type QPDE:971 0.4
        ok
        check
        click cmd:Qhlp
        expect help tab_add_exceptions_image_options_d.htm
        ok
        check
        print
    )");
    job.expectPrinted({{"SpecialPages.FrontCover/Stock/Color", 2},
                       {"SpecialPages.BackCover/SidesImaged", 2},
                       {"SpecialPages.BackCover/Stock/Source", 2},
                       {"SpecialPages.InsertList/1/StartPage", 2},
                       {"SpecialPages.InsertList/2/Quantity", 3},
                       {"SpecialPages.InsertList/2/Stock/Size", 4},
                       {"SpecialPages.ExceptionList/1/EndPage", 7},
                       {"SpecialPages.ExceptionList/1/com.orvel.print.ImageShiftOptionsPage/X2", -1016}});

    job.withPrintedTicket().run(kPanel + R"(
        expect QPDE:1000 rows 5
        expect QPDE:1000 rows/1/3 'Print on Side 1; Blue'
        expect QPDE:1000 rows/2/3 'Sheets [3]; A4 (210 × 297 mm)'
        expect QPDE:1000 rows/3/1 5-7
        expect QPDE:1000 rows/3/3 contains '90; Image shift: Mirror X'
        expect QPDE:1000 rows/4/1 5
        expect QPDE:1000 rows/5/1 Back
        click QPDE:1400
        answer 'Yes Command'
        print
    )");
    for (const char* key : {"FrontCover", "BackCover", "InsertList", "ExceptionList"})
        EXPECT_EQ(job.printed(std::string("SpecialPages.") + key), "absent");
}

TEST(SpecialPagesPanel, ACoverFedFromATrayShowsNoPaper)
{
    PaperJob().run(kPanel + R"(
        click QPDE:100
        choose QPDE:3001 'Same Covers'
        choose QPDE:3101 OtherColor StockColorBlue
        expect QPDE:3110 text 'Color: Blue'
        choose QPDE:3107 'Automatically Select'
        expect QPDE:3110 text UseJobSetting
        ok
        expect QPDE:1000 rows/1/3 'Blank or Preprinted'
    )");
}

TEST(SpecialPagesPanel, EditsMovesDeletesAndUndoes)
{
    PaperJob().run(kPanel + R"(
        click QPDE:200
        type QPDE:4120 4
        ok
        select QPDE:1000 1
        click QPDE:1200
        expect QPDE:4120 text 4
        type QPDE:4120 4,8
        ok
        select QPDE:1000 2
        expect QPDE:1700 enabled false
        click QPDE:1600
        expect QPDE:1000 rows/1/1 8
        expect QPDE:1000 selected/1 1
        click QPDE:1700

        click QPDE:200
        choose QPDE:4100 SpecialPageSummaryBefore1
        ok
        expect QPDE:1000 rows/1/1 SpecialPageSummaryBefore1

        # After a deletion that is refused, Undo has nothing to undo, not even the change before.
        select QPDE:1000 2 3
        expect QPDE:1200 enabled false
        click QPDE:1300
        check
        answer 'No Command'
        click QPDE:1500
        expect QPDE:1000 rows 3
        expect QPDE:1000 rows/1/1 SpecialPageSummaryBefore1
        expect QPDE:1500 enabled false
        select QPDE:1000 1
        click QPDE:1300
        answer 'Yes Command'
        expect QPDE:1000 rows 2

        select QPDE:1000 1 2
        click QPDE:1300
        answer 'Yes Command'
        expect QPDE:1000 rows 0
        click QPDE:1500
        expect QPDE:1000 rows 2

        click QPDE:300
        type QPDE:5100 10-20
        ok
        select QPDE:1000 3
        click QPDE:1200
        click cmd:rvrt
        expect QPDE:5010 enabled false
        type QPDE:5100 12
        ok
        expect QPDE:1000 rows/3/1 12

        click QPDE:100
        choose QPDE:3001 'Front Cover Only'
        choose QPDE:3101 OtherWeight 90
        expect QPDE:3100 text UseJobSetting
        ok
        expect QPDE:1000 rows/1/3 'Blank or Preprinted'
        select QPDE:1000 1
        click QPDE:1200
        click cmd:rvrt
        expect QPDE:3101 enabled false
        cancel
        expect QPDE:1000 rows 4
    )");
}

TEST(SpecialPagesPanel, BadPagesKeepTheDialogOpen)
{
    std::string steps = kPanel + "click QPDE:300\n";
    const std::pair<const char*, const char*> cases[] = {
        {"99999999999999999999", "at most 7 digits"}, {"5--", "not valid"}, {"5-2", "wrong way"}, {"0-2", "no page 0"}};
    for (const auto& [pages, complaint] : cases)
        steps += std::string("type QPDE:5100 ") + pages + "\nok\ncheck\nexpect window text contains '" + complaint +
                 "'\nok\n";
    PaperJob().run(steps + R"(
        cancel
        click QPDE:200
        type QPDE:4120 10-
        ok
        expect window text contains 'at most 10,000'
        ok
        cancel
        expect QPDE:1000 rows 0
    )");
}

TEST(SpecialPagesPanel, GivesWayToSeveralPagesOnASheetAndPushesPadsOut)
{
    PaperJob().withTicket("<key>com.apple.print.PrintSettings.PMLayoutNUp</key><true/>").run(kPanel + R"(
        expect QPDE:200 enabled false
        expect QPDE:300 enabled false
    )");

    PaperJob job;
    job.run(R"(
        choose QPDE:123 cmd:PADS
        choose PADS:1008 Enabled
        click PADS:1009
        click PADS:1010
        ok
        ok
        choose Qshl:16 BookletWatermarkPanelTitle
        choose QPDE:6002 Enabled
        choose Qshl:16 SpecialPagesTitle
        expect QPDE:300 enabled false
        click QPDE:100
        expect QPDE:3001 items/2/enabled false
        choose QPDE:3001 'Same Covers'
        ok
        choose Qshl:16 PaperOutput
        expect QPDE:123 items/cmd:PADS/enabled false
        print
    )");
    EXPECT_EQ(job.printed("JobType/PadEnable"), "false");
}

TEST(SpecialPagesPanel, ShowsTheExceptionsOfAnImportInPlaceOfItsOwn)
{
    PaperJob job;
    job.run(kPanel + R"(
        click QPDE:300
        type QPDE:5100 5-7
        ok
        choose Qshl:16 @6
        click QPDE:652
        file other.xml
    )");
    const std::string ownRange =
        "<key>com.orvel.print.SpecialPages.ExceptionList</key><array><dict>"
        "<key>StartPage</key><integer>1</integer><key>EndPage</key><integer>2</integer>"
        "</dict></array>";
    job.withTicket(ownRange).run(kPanel + R"(
        expect QPDE:1000 rows/1/1 1-2
        choose Qshl:16 @6
        click QPDE:651
        file other.xml
        choose Qshl:16 SpecialPagesTitle
        expect QPDE:1000 rows 1
        expect QPDE:1000 rows/1/1 5-7
        print
    )");
    job.expectPrinted({{"SpecialPages.ExceptionList/1/StartPage", 5}});
}

TEST(SpecialPagesPanel, ASwitchKeepsTheUndoAndPutsMovedInsertsBackInPageOrder)
{
    PaperJob job;
    job.run(kPanel + R"(
        click QPDE:300
        type QPDE:5100 5-7
        ok
        select QPDE:1000 1
        click QPDE:1300
        answer 'Yes Command'
        expect QPDE:1000 rows 0
        choose Qshl:16 PaperOutput
        choose Qshl:16 SpecialPagesTitle
        click QPDE:1500
        expect QPDE:1000 rows/1/1 5-7

        click QPDE:200
        type QPDE:4120 10,20
        ok
        select QPDE:1000 3
        click QPDE:1600
        expect QPDE:1000 rows/2/1 20
        click Qshl:1967
        click Qshl:1966
        expect QPDE:1000 rows/2/1 10
        print
    )");
    job.expectPrinted({{"SpecialPages.ExceptionList/1/EndPage", 7}, {"SpecialPages.InsertList/1/StartPage", 10}});
}
