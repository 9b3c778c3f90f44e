#include "stock/dialogs/StockDialogs.h"
#include "support/FeatureDialogTest.h"
#include "support/PaperJob.h"

namespace {

TEST(StockDialogs, EachDetailReachesTheJobOnlyWithOK)
{
    PaperJob job;
    job.run(R"(
        choose QPDE:107 OtherWeight Custom...
        expect QPDE:1001 text 75
        type QPDE:1001 163
        check
        key Return
        choose QPDE:107 OtherColor StockColorCustom...
        expect QPDE:1 enabled false
        type QPDE:20150 Teal
        check
        ok
        choose QPDE:107 OtherType StockTypeCustom...
        type QPDE:20000 Linen
        check
        cancel
        choose QPDE:107 OtherType StockTypePrecutTab
        expect QPDE:20100 text 3
        check
        cancel
        choose QPDE:107 OtherType Ordered
        expect QPDE:1 enabled false
        expect QPDE:20050 text 5
        type QPDE:20051 Rainbow
        arrow QPDE:20052 up
        check
        ok
        print
    )");
    job.expectPrinted({{"JobLevelStock/Weight", 163},
                       {"JobLevelStock/Color", 10},
                       {"JobLevelStock/Type", 6},
                       {"JobLevelStock/Modulus", 6}});
    EXPECT_EQ(job.printed("JobLevelStock/CustomColor"), "Teal");
    EXPECT_EQ(job.printed("JobLevelStock/CustomType"), "Rainbow");

    job.run(R"(
        choose QPDE:107 OtherType Ordered
        choose QPDE:20051 Rainbow
        ok
        expect QPDE:106 text contains Rainbow
    )");
}

TEST(StockDialogs, TheAdvancedSelectionEditsACopy)
{
    PaperJob job;
    job.run(R"(
        choose QPDE:107 StockAdvanced...
        expect QPDE:22001 enabled false
        expect QPDE:22024 enabled false
        choose QPDE:22003 Transparency
        expect QPDE:22002 text Clear
        choose QPDE:22002 StockColorCustom...
        cancel
        expect QPDE:22002 text Clear
        click cmd:rvrt
        expect QPDE:22003 value 1
        choose QPDE:22022 @4
        choose QPDE:22024 @5
        choose QPDE:22007 @2
        check
        paste QPDE:20200 )" +
            std::string(300, 'x') + R"(
        ok
        check
        ok
        choose QPDE:107 StockAdvanced...
        expect QPDE:22007 value 2
        click cmd:rvrt
        cancel
        print
    )");
    job.expectPrinted({{"JobLevelStock/SidesCoated", 3}, {"JobLevelStock/kCoatingType", 5}});
    EXPECT_EQ(job.printed("JobLevelStock/Description"), std::string(255, 'x'));
}

TEST(StockDialogs, TheAdvancedPanelForcesACustomSize)
{
    PaperJob job;
    job.run(R"(
        choose Qshl:16 @6
        choose QPDE:681 Custom...
        cancel
        expect QPDE:681 value 1
        choose QPDE:681 Custom...
        type QPDE:1006 9
        ok
        print
    )");
    job.expectPrinted({{"JobLevelStock/Size", 75}, {"JobLevelStock/Width", 22860}, {"JobLevelStock/Length", 27940}});
}

TEST(StockDialogs, ACustomSizeShowsWhatItKeepsOnceTheFocusLeaves)
{
    PaperJob job;
    job.withEnvironment("LC_ALL=de_DE.UTF-8").run(R"(
        choose Qshl:16 @6
        choose QPDE:681 Custom...
        expect QPDE:1006 text 210,0
        type QPDE:1006 300,25
        expect QPDE:1006 text 300,25
        key Tab
        expect QPDE:1006 text 300,2
        type QPDE:1002 297,09
        ok
        print
    )");
    job.expectPrinted({{"JobLevelStock/Width", 30020}, {"JobLevelStock/Length", 29700}});
}

using CustomSizeDialog = FeatureDialogTest;

TEST_F(CustomSizeDialog, ConvertsUnitsKeepsThemAndRefusesWhatThePrinterCannotTake)
{
    SInt16 result = 0;
    SInt32 width = 21000;
    SInt32 length = 29700;
    const auto open = [&] { RunModalCustomStockSizeDialog(bundle, &result, &width, &length); };
    Drive(R"(
        expect QPDE:1006 text 8.26
        expect QPDE:1002 text 11.69
        check
        type QPDE:1006 99
        ok
        expect window text contains 'cannot take'
        check
        ok
        type QPDE:1006 99
        key Tab
        expect QPDE:1006 text 99
        ok
        expect window text contains 'cannot take'
        ok
        type QPDE:1006 99
        choose QPDE:1010 Millimeters
        expect QPDE:1006 text 2,514.6
        choose QPDE:1010 Inches
        expect QPDE:1006 text 99.00
        ok
        expect window text contains 'cannot take'
        ok
        type QPDE:1006 8.5
        choose QPDE:1010 Millimeters
        expect QPDE:1006 text 215.9
        type QPDE:1002 400
        ok
    )",
          open);
    EXPECT_EQ(std::pair(width, length), std::pair(21590, 40000));

    Drive(R"(
        expect QPDE:1002 text 400.0
        click cmd:rvrt
        expect QPDE:1002 text 11.00
        cancel
    )",
          open);
    EXPECT_EQ(std::pair(result, length), std::pair(kDialogCancel, 40000));
}

}  // namespace
