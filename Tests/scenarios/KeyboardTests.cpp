// The dialog worked with the keyboard alone.
#include "support/Scenario.h"

// The first script leaves by Return on the focused Cancel button, so no ticket may come of it. The
// second sets a weight twice, first left by Cancel and then by Return from the number field
// itself, and ends with a field that keeps the dialog open, beeps once and needs an explicit ok.
TEST(Keyboard, ReturnPressesTheFocusedButtonAndANumberFieldKeepsWhatItDoesWithReturn)
{
    Scenario job;
    job.run(R"(
        key Backtab
        key Backtab
        expect cmd:not! focused true
        key Return
    )");
    EXPECT_EQ(job.ticket(), nullptr);

    // The weight goes on to OK with Return, the image shift refuses it.
    job.run(R"(
        choose QPDE:107 OtherWeight Custom...
        type QPDE:1001 120
        key Backtab
        key Backtab
        expect cmd:not! focused true
        key Return
        expect window kind print
        choose QPDE:107 OtherWeight Custom...
        type QPDE:1001 90
        key Return
        expect window kind print

        choose Qshl:16 @3
        click QPDE:2204
        choose QPDE:964 Independent
        type QPDE:971 0.1
        key Return
        expect window kind dialog
        expect beeps 1
        ok
        key Backtab
        expect 'cmd:ok  ' focused true
        key Return
    )");
    // The 120 typed first was cancelled, so only the later 90 may arrive.
    EXPECT_EQ(job.value("com.orvel.print.JobLevelStock/Weight"), "90");
}

// After the two popups at the start, the new paper is picked in the list with Down and taken with
// Return, without a click on the list or its OK button.
TEST(Keyboard, PopupsTheNamedPaperListAndItsCommentAnswerTheKeys)
{
    Scenario job;
    job.run(R"(
        key Tab
        key Tab
        key Tab
        key Tab
        key Tab
        key Tab
        key Tab
        expect QPDE:110 focused true
        key Space
        key Down
        key Return
        expect QPDE:110 value 2

        choose QPDE:107 SetupStockLibrary
        click cmd:SnpN
        type QPDE:22060 Only
        key Tab
        key Tab
        expect QPDE:22062 focused true
        type QPDE:22062 'thin stock'
        ok
        key Tab
        expect QPDE:27100 focused true
        key Down
        expect QPDE:27106 text '1 Selected/1 Items'
        expect cmd:SnpE enabled true
        key Return
        print
    )");
    // This is the value 2 that Space, Down and Return gave to QPDE:110.
    EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMDuplexing"), "2");
    EXPECT_EQ(job.value("com.orvel.print.JobLevelStock/CustomName"), "Only");
    EXPECT_EQ(job.value("com.orvel.print.JobLevelStock/CustomComment"), "thin stock");
}
