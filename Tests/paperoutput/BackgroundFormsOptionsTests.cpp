/*
 * Checks how the options for background forms turn into a ticket and back. Most of it needs no
 * dialog: a test fills an options object, calls asTicket() or fromTicket() and compares the keys.
 * The name histories alone are kept outside the object.
 */
#include "paperoutput/forms/BackgroundFormsOptions.h"
#include "support/DialogTest.h"

using BackgroundForms = DialogTest;

TEST_F(BackgroundForms, ImportedShiftsComeBackInTheUnitsOfTheDialog)
{
    // Without FullPrecision the stored numbers are taken as they are. With it they are divided by
    // 254 for inches and by 100 for millimeters, and rounded: -1000 / 254 = -3.94 gives -4.
    const struct {
        const char* more;
        SInt32 x, y;
    } cases[] = {
        {"", 25400, -1000},
        {"<key>FullPrecision</key><true/>", 100, -4},
        {"<key>FullPrecision</key><true/><key>Inches</key><integer>0</integer>", 254, -10},
    };
    for (const auto& c : cases) {
        const auto stored = DictionaryFromXML(
            std::string("<key>X1</key><integer>25400</integer><key>Y1</key><integer>-1000</integer>") + c.more);
        // A second trip through a ticket must not divide again.
        const BackgroundFormsOptions again(BackgroundFormsOptions(stored).asTicket());
        EXPECT_EQ(again.xOffset(), c.x) << c.more;
        EXPECT_EQ(again.yOffset(), c.y) << c.more;
    }
}

TEST_F(BackgroundForms, TheFormToMergeWithIsWrittenOnlyForAMerge)
{
    BackgroundFormsOptions options;
    options.setMergeWithString("Letterhead");
    const auto defaults = DictionaryFromXML(R"(
        <key>UseExistingForm</key><integer>1</integer> <key>CyclePages</key><integer>2</integer>
        <key>Inches</key><integer>1</integer> <key>X1</key><integer>0</integer> <key>Y1</key><integer>0</integer>
        <key>UseDocumentName</key><integer>1</integer> <key>ApplyPagesFrom</key><integer>1</integer>)");
    // The whole dictionary is compared, so a MergeWithString written without a merge would fail
    // here.
    EXPECT_TRUE(CFEqual(options.asTicket().get(), defaults));

    options.setUseExistingForm(kMergeWithExistingForm);
    EXPECT_EQ(options.asTicket().string("MergeWithString"), "Letterhead");
    options.fromTicket(Dictionary());
    EXPECT_FALSE(options.mergeWithString());
}

TEST_F(BackgroundForms, ARepeatPageOutOfRangeIsRefusedUnlessForced)
{
    BackgroundFormsOptions options;
    EXPECT_EQ(options.setCyclePages(kCycleOnce, false), paramErr);
    // The refused value leaves the default of 2 in place.
    EXPECT_EQ(options.cyclePages(), 2);
    EXPECT_EQ(options.setCyclePages(kCycleOnce, true), noErr);
    EXPECT_EQ(options.cyclePages(), 0);
}

TEST_F(BackgroundForms, NameHistoriesOutliveTheOptions)
{
    // Both objects are temporaries, so nothing but the stored history links them.
    BackgroundFormsOptions().setNewFormsArray({"Invoice", "Memo"});
    EXPECT_THAT(BackgroundFormsOptions().newFormsArray(), testing::ElementsAre("Invoice", "Memo"));
}
