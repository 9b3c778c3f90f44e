/*
 * Opens the finishing dialogs and checks what each leaves behind when it is confirmed or
 * cancelled. Most tests go through PaperJob: the script chooses a command from the menu QPDE:123,
 * works in the dialog and prints, and the ticket is compared. The last two call the RunModal
 * functions inside Drive and read the fixture's context directly, which keeps its values from one
 * dialog to the next within a test.
 */
#include "paperoutput/PanelTest.h"
#include "paperoutput/finishing/dialogs/FinishingDialogs.h"
#include "platform/foundation/Format.h"
#include "support/PaperJob.h"

TEST(FinishingDialogs, EachWritesItsPositionAndReopensOnIt)
{
    // Every row starts from one staple at position 5, so a dialog must also clear or replace what
    // was there. Stp2 shows it: its radio button writes 12 to staple2, and staple1 goes from 5 to
    // 0.
    const struct {
        const char *command, *radio, *help;
        PaperJob::Numbers printed;
    } cases[] = {
        {"Stp1", "Qshl:1008", "db_1_staple_d.htm", {{"FinishingOptions", 4}, {"FinishingStaple1Value", 8}}},
        {"Stp2",
         "Qshl:1105",
         "db_2_staples_d.htm",
         {{"FinishingOptions", 9}, {"FinishingStaple2Value", 12}, {"FinishingStaple1Value", 0}}},
        {"CStp", "Qshl:1803", nullptr, {{"FinishingOptions", 25}, {"FinishingStapleCenterValue", 27}}},
        {"Hpn3",
         "Qshl:1908",
         "db_2_3_or_4_hole_punch_d.htm",
         {{"FinishingOptions", 30}, {"FinishingHolePunchValue", 35}, {"FinishingHolePunchOptions", 4}}},
        {"Fold", "QPDE:1109", "db_folding_d.htm", {{"FinishingOptions", 40}, {"FinishingFoldValue", 46}}},
        {"Coil", "QPDE:3107", "db_coil_punch_d.htm", {{"FinishingOptions", 58}, {"FinishingCoilPunchValue", 257}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Used twice in the script: once to set the radio button, and again after ok to see that
        // the dialog opens on that same button and that confirming it changes nothing.
        const std::string open = Format("choose QPDE:123 cmd:%@\n", c.command);
        // A row without a help page leaves the help steps out.
        const std::string help = c.help ? Format("click cmd:Qhlp\n expect help %@\n", c.help) : "";
        PaperJob job;
        job.startingWith({{"FinishingOptions", 4}, {"FinishingStaple1Value", 5}});
        job.run(
            open + help + Format("check\n click %@\n ok\n", c.radio) + open +
            Format("expect %@ value 1\n ok\n expect QPDE:123 items/cmd:%@/checked true\n print", c.radio, c.command));
        job.expectPrinted(c.printed);
    }
}

TEST(FinishingDialogs, CancelChangesNothingExceptInTheCoilPunchDialog)
{
    PaperJob job;
    job.startingWith({{"FinishingOptions", 4}, {"FinishingStaple1Value", 6}});
    for (const char* command : {"Stp2", "Hpn2", "Fold", "Zfol", "FMul", "Ofsb"}) {
        SCOPED_TRACE(command);
        job.run(Format("choose QPDE:123 cmd:%@\n cancel\n print", command));
        job.expectPrinted({{"FinishingOptions", 4}, {"FinishingStaple1Value", 6}});
    }
    // Here cancel does not bring the old finishing back: the staple at 6 is lost, and 0 prints for
    // both the finishing and the coil position. That is why this dialog stands apart from the
    // loop.
    job.run("choose QPDE:123 cmd:Coil\n cancel\n print");
    job.expectPrinted({{"FinishingOptions", 0}, {"FinishingCoilPunchValue", 0}});
}

TEST(FinishingDialogs, AZFoldHalfSheetReplacesTheStaples)
{
    PaperJob job;
    // 'Right Bind' is the second item and prints as 39. The Z-fold becomes the only finishing, so
    // option 4 turns into 36 and the staple position into 0.
    job.startingWith({{"FinishingOptions", 4}, {"FinishingStaple1Value", 6}}).run(R"(
        choose QPDE:123 cmd:Zfol
        check
        choose Qshl:2000 'Right Bind'
        ok
        choose QPDE:123 cmd:Zfol
        expect Qshl:2000 value 2
        ok
        print
    )");
    job.expectPrinted({{"FinishingOptions", 36}, {"FinishingZFoldValue", 39}, {"FinishingStaple1Value", 0}});
}

TEST(FinishingDialogs, AZFoldHalfSheetShowsOnlyASideThatWasChosen)
{
    // Only 38 and 39 name a side, and only they select an item. For 37 or 0 the pop-up stays at 0,
    // and ok then keeps option 4 and writes 37, meaning that no side was chosen. With 38 the same
    // ok turns option 4 into 36, although nothing was edited.
    const struct {
        int stored;
        int button;
    } cases[] = {{38, 1}, {39, 2}, {37, 0}, {0, 0}};
    for (const auto& c : cases) {
        PaperJob job;
        job.startingWith({{"FinishingOptions", 4}, {"FinishingZFoldValue", c.stored}})
            .run("choose QPDE:123 cmd:Zfol \n expect Qshl:2000 value " + std::to_string(c.button) + "\n ok \n print");
        job.expectPrinted({{"FinishingOptions", c.button ? 36 : 4}, {"FinishingZFoldValue", c.button ? c.stored : 37}});
    }
}

TEST(FinishingDialogs, TheFoldDialogShrinksToTheFoldsOfTheFinisher)
{
    PaperJob job;
    // Folds that the finisher lacks are hidden and the window gets shorter with them. The dialog
    // is confirmed without a click, so the 45 printed below is the fold it had selected by itself,
    // which has to be one that is still visible.
    job.withPPD(PPDVariant().withDefault("Option1", "AdvFinisher")).run(R"(
        choose QPDE:123 cmd:Fold
        expect window height 292
        expect QPDE:1101 visible false
        expect cmd:SFOL visible false
        check
        ok
        print
    )");
    job.expectPrinted({{"FinishingFoldValue", 45}});

    job.withPPD(PPDVariant().withDefault("Option1", "ProfFinisher")).run(R"(
        choose QPDE:123 cmd:Fold
        expect window height 238
        expect QPDE:1107 visible false
        check
    )");
}

TEST(FinishingDialogs, OffsetStoresThePagesThatItsFieldShows)
{
    PaperJob job;
    // The page count is never typed: choosing OffsetEachSubset checks the box and puts 1 into the
    // field, and that 1 must be stored. The fold confirmed beforehand does not outlast the offset,
    // so its option prints as 0 and its value as 1.
    job.run(R"(
        choose QPDE:123 cmd:Fold
        ok
        choose QPDE:123 cmd:Ofsb
        expect Qshl:1503 enabled false
        choose Qshl:1501 OffsetEachSubset
        expect Qshl:1502 value 1
        expect Qshl:1503 text 1
        check
        ok
        print
    )");
    job.expectPrinted({{"FinishingOffset", 4},
                       {"FinishingOffsetEnableSubset", 1},
                       {"FinishingOffsetPagesPerSubset", 1},
                       {"FinishingOptions", 0},
                       {"FinishingFoldValue", 1}});

    // Clearing the box shows 0 pages, but only in the dialog. Cancel follows, so the 12 confirmed
    // before it is what prints.
    job.withPrintedTicket().run(R"(
        choose QPDE:123 cmd:Ofsb
        type Qshl:1503 12
        ok
        choose QPDE:123 cmd:Ofsb
        expect Qshl:1503 text 12
        click Qshl:1502
        expect Qshl:1501 text OffsetEachSet
        expect Qshl:1503 text 0
        cancel
        print
    )");
    job.expectPrinted({{"FinishingOffset", 4}, {"FinishingOffsetPagesPerSubset", 12}});
}

// No printer has the features that would put these into the menu.
using UnlistedFinishingDialogs = PanelTest;

TEST_F(UnlistedFinishingDialogs, BindAndTriFoldReplaceEachOther)
{
    Drive("check\n click Qshl:1203\n ok", [&] { RunModalBindFinishingDialog(context); });
    EXPECT_EQ(context.finishingOptions, 14);
    EXPECT_EQ(context.bindValue, 16);

    // The context still holds the bind finishing at this point, so the bind value of 0 below
    // proves that the fold dialog clears it.
    Drive("check\n click Qshl:1303\n ok", [&] { RunModalFoldFinishingDialog(context); });
    EXPECT_EQ(context.finishingOptions, 18);
    EXPECT_EQ(context.foldValue, 20);
    EXPECT_EQ(context.bindValue, 0);
}

TEST_F(UnlistedFinishingDialogs, CustomFinishingNeedsATextOfAtMostThirtyCharacters)
{
    // The button QPDE:1 follows the field: disabled while empty, enabled by one character,
    // disabled again once that is deleted. The text typed last has 37 characters, and the first 30
    // are kept, including the space after "four".
    Drive(R"(
        expect QPDE:1 enabled false
        type QPDE:1401 x
        expect QPDE:1 enabled true
        key Backspace
        expect QPDE:1 enabled false
        type QPDE:1401 'Laminate, then round all four corners'
        check
        ok
    )",
          [&] { RunModalCustomFinishingDialog(context); });
    EXPECT_EQ(context.finishingOptions, 22);
    EXPECT_EQ(context.customFinishing, "Laminate, then round all four ");
}
