/*
 * Drives the panel through scripts and compares what it shows with the ticket it prints. A
 * PaperJob first gets its printer and starting ticket from withPPD, withTicket or startingWith;
 * run then plays the choices and expectations in order, and expectPrinted, printed and value read
 * the ticket that the script's print step leaves behind. withPrintedTicket makes that ticket the
 * start of the next run, so a second script can prove that a setting survives being saved and
 * opened again.
 */
#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/Format.h"
#include "support/PaperJob.h"

TEST(PaperOutputPanel, ChoicesReachTheTicketAndComeBackFromIt)
{
    PaperJob job;
    // The order matters for the text check: the color is looked for in the summary QPDE:106 only
    // after it was chosen, while the weight is left for the second run, where it has to come from
    // the ticket.
    job.run(R"(
        expect QPDE:107 items 7
        expect QPDE:103 enabled false
        choose QPDE:107 OtherColor StockColorBlue
        choose QPDE:107 OtherType Recycled
        choose QPDE:107 OtherWeight 120
        expect QPDE:106 text contains 'Color: Blue'
        choose QPDE:110 DuplexShort
        choose QPDE:126 'Main Tray'
        choose QPDE:123 cmd:Spsh
        check
        print
    )");
    // Titles and tags turn into numbers here: StockColorBlue into 2, Recycled into 10, DuplexShort
    // into 3 and 'Main Tray' into 6. No step of the script touches the square fold, yet it is
    // written as well, with -1 for none.
    job.expectPrinted({{"JobLevelStock/Color", 2},
                       {"JobLevelStock/Type", 10},
                       {"JobLevelStock/Weight", 120},
                       {"JobLevelStock/Punched", 1},
                       {"FinishingDuplex", 3},
                       {"FinishingSlipSheet", 2},
                       {"FinishingOutputDestination", 6},
                       {"FinishingSquareFoldValue", -1}});
    // One duplex choice lands in three places that must agree: 3 in FinishingDuplex, 3 in
    // PMDuplexing (the system's number for tumble) and DuplexTumble among the PPD choices. A
    // change to how one of them is written has to keep the other two in step.
    EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMDuplexing"), "3");
    EXPECT_EQ(job.value("PPDChoices/Duplex"), "DuplexTumble");

    // The expectations come before the choice because cmd:Spsh is a toggle: it opens checked, and
    // choosing it again turns the slip sheets off. FinishingSlipSheet therefore goes from 2 to 0
    // below, while the color and the tray come through untouched.
    job.withPrintedTicket().run(R"(
        expect QPDE:106 text contains 'Weight: 120 g/m²'
        expect QPDE:110 text DuplexShort
        expect QPDE:126 text 'Main Tray'
        expect QPDE:123 items/cmd:Spsh/checked true
        choose QPDE:123 cmd:Spsh
        print
    )");
    job.expectPrinted({{"JobLevelStock/Color", 2}, {"FinishingOutputDestination", 6}, {"FinishingSlipSheet", 0}});
}

TEST(PaperOutputPanel, KeepsWhatItDoesNotEditOfTheJobType)
{
    PaperJob job;
    job.run("print");
    // A job without a given JobType gets the default location and no SaveDisposition. With the
    // dictionary given below it is the other way round: SaveDisposition is 1 and the location
    // stays absent, so the default is not mixed into a dictionary that came with the ticket.
    EXPECT_EQ(job.printed("JobType/SavedJobLocation"), "file:///job-repository/");
    EXPECT_EQ(job.printed("JobType/SaveDisposition"), "absent");

    // JobType 3 has to open as SavedJob. The print time of 4000000000 is above 2147483647, the
    // largest signed 32-bit number, so it would come back changed if it ever passed through an
    // SInt32. Foreign is a key that the panel has no control for and still has to hand on.
    job.withTicket(R"(<key>com.orvel.print.JobType</key><dict>
        <key>JobType</key><integer>3</integer> <key>UseJobName</key><false/>
        <key>SavedJobName</key><string>Menu</string> <key>Foreign</key><string>kept</string>
        <key>DelayedPrintTime</key><integer>4000000000</integer></dict>)");
    job.run(R"(
        expect QPDE:102 text SavedJob
        expect QPDE:103 enabled true
        print
    )");
    EXPECT_EQ(job.printed("JobType/SavedJobName"), "Menu");
    EXPECT_EQ(job.printed("JobType/Foreign"), "kept");
    EXPECT_EQ(job.printed("JobType/DelayedPrintTime"), "4000000000");
    EXPECT_EQ(job.printed("JobType/SaveDisposition"), "1");
    EXPECT_EQ(job.printed("JobType/SavedJobLocation"), "absent");
}

TEST(PaperOutputPanel, StaplingMovesTheOutputOnlyFromTheTopTray)
{
    PaperJob job;
    job.withPPD(PPDVariant().withDefault("Option1", "ProdFinisher"));
    // The same staple step is tried from two trays. From 'Main Tray' the output stays where it is;
    // from 'Top Tray' it returns to the first item, as soon as the staple dialog is confirmed.
    // While a staple is set, the third item is disabled. The finishing is reset with cmd:None in
    // between, before 'Top Tray' is chosen.
    job.run(R"(
        expect QPDE:126 value 1
        choose QPDE:126 'Main Tray'
        choose QPDE:123 cmd:Stp1
        ok
        expect QPDE:126 text 'Main Tray'
        expect QPDE:126 items/3/enabled false
        choose QPDE:123 cmd:None
        choose QPDE:126 'Top Tray'
        choose QPDE:123 cmd:Stp2
        ok
        expect QPDE:126 value 1
        print
    )");
    // The first item leaves the tray to the printer, which here means no key in the ticket at all,
    // not a key with a default number.
    EXPECT_EQ(job.printed("FinishingOutputDestination"), "absent");
}

// A ticket from a printer with other trays, or from an earlier import: what the pop-up shows is what prints.
TEST(PaperOutputPanel, PrintsTheTrayOfATicketAsItShowsIt)
{
    // One title can stand for different numbers: 'Top Tray' prints as 18 on R5Finisher and as 20
    // on HCSR5Finisher. A given 3 is therefore rewritten to 18 on the first, and a given 18 to 20
    // on the second. A number that the finisher has no tray for, such as 18 on StdFinisher, shows
    // as 'Printer Default' and its key is dropped.
    const struct {
        const char* finisher;
        SInt32 given;
        const char* shown;
        const char* printed;
    } cases[] = {
        {"StdFinisher", 18, "Printer Default", "absent"},
        {"R5Finisher", 16, "Printer Default", "absent"},
        {"R5Finisher", 3, "Top Tray", "18"},
        {"R5Finisher", 18, "Top Tray", "18"},
        {"HCSR5Finisher", 20, "Top Tray", "20"},
        {"HCSR5Finisher", 18, "Top Tray", "20"},
    };
    for (const auto& c : cases) {
        PaperJob job;
        job.withPPD(PPDVariant().withDefault("Option1", c.finisher));
        job.startingWith({{"FinishingOutputDestination", c.given}},
                         "<key>com.orvel.print.JobType</key><dict><key>JobType</key><integer>1</integer></dict>");
        // The script only looks at the pop-up and prints. No choice is made, so a corrected number
        // can only come from the way the panel reads the ticket.
        job.run(Format("expect QPDE:126 text '%s' \n print", c.shown));
        EXPECT_EQ(job.printed("FinishingOutputDestination"), c.printed) << c.finisher << " " << c.given;
    }
}

// The printer's names for the first stacker are Upper, Center and Bottom, one tray number for the three.
TEST(PaperOutputPanel, KeepsATrayThatHasSeveralNames)
{
    // Both extra bins are put in front of Stacker, and with R5Finisher each prints as tray 5.
    const PPDVariant ppd = PPDVariant()
                               .withDefault("Option1", "R5Finisher")
                               .replacing("*OutputBin Stacker/",
                                          "*OutputBin Center/Center Tray: \"\"\n*OutputBin Bottom/Bottom Tray: \"\"\n"
                                          "*OutputBin Stacker/");
    for (const char* tray : {"Center Tray", "Bottom Tray"}) {
        SCOPED_TRACE(tray);
        PaperJob job;
        job.withPPD(ppd);
        // Choosing another item of Qshl:16 and then the first one again makes the panel show its
        // tray a second time. The chosen title has to survive that, although the number 5 alone
        // could not tell 'Bottom Tray' from 'Center Tray'.
        job.run(Format(R"(
            choose QPDE:126 '%s'
            choose Qshl:16 Advanced
            choose Qshl:16 @1
            expect QPDE:126 text '%s'
            print
        )",
                       tray, tray));
        EXPECT_EQ(job.printed("FinishingOutputDestination"), "5");

        // The ticket holds only the number, so a new run cannot know which title was meant. Both
        // trays reopen as 'Center Tray', and what matters is that the number stays 5.
        job.withPrintedTicket().run("expect QPDE:126 text 'Center Tray' \n print");
        EXPECT_EQ(job.printed("FinishingOutputDestination"), "5");
    }
}

// Without a Printer Default item, what the pop-up shows in its place prints.
TEST(PaperOutputPanel, PrintsTheFirstTrayWhereItCannotLeaveTheTrayToThePrinter)
{
    const PPDVariant ppd = PPDVariant()
                               .withDefault("Option1", "StdFinisher")
                               .withDefault("OutputBin", "Auto")
                               .replacing("*OutputBin PrinterDefault/Printer Default: \"\"\n", "");
    const std::string normalJob =
        "<key>com.orvel.print.JobType</key><dict><key>JobType</key><integer>1</integer></dict>";
    // Four starts that lead to the same end: 18, which StdFinisher does not have, no tray key,
    // INT32_MIN as the named default, and no entries at all. With the Printer Default item gone
    // none of them can be shown as it is, so the pop-up stands on 'Automatically Select' and its
    // number 1 is written, even where the ticket had no key.
    const struct {
        const char* given;
        std::string entries;
    } cases[] = {
        {"a top tray that the printer lacks",
         normalJob + "<key>com.orvel.print.FinishingOutputDestination</key><integer>18</integer>"},
        {"the printer's default", normalJob},
        {"the printer's default, named",
         normalJob + "<key>com.orvel.print.FinishingOutputDestination</key><integer>-2147483648</integer>"},
        {"no tray chosen yet, in a fresh ticket", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        PaperJob job;
        job.withPPD(ppd).withTicket(c.entries);
        job.run("expect QPDE:126 text 'Automatically Select' \n print");
        EXPECT_EQ(job.printed("FinishingOutputDestination"), "1");
    }
}

// A fresh ticket names no tray, which leaves it to the printer as Printer Default does, wherever that item stands.
TEST(PaperOutputPanel, ShowsPrinterDefaultUntilATrayIsChosen)
{
    // The item is taken out first and then put back in front of Stacker, so it exists once but no
    // longer at its usual place. Code that took the first item for the printer's default would
    // show another tray here.
    const PPDVariant ppd =
        PPDVariant()
            .withDefault("Option1", "StdFinisher")
            .replacing("*OutputBin PrinterDefault/Printer Default: \"\"\n", "")
            .replacing("*OutputBin Stacker/", "*OutputBin PrinterDefault/Printer Default: \"\"\n*OutputBin Stacker/");
    PaperJob job;
    // The title is checked before and after a change of Qshl:16, because showing the panel again
    // must not turn the unset tray into whatever item comes first.
    job.withPPD(ppd).run(
        "expect QPDE:126 text 'Printer Default' \n choose Qshl:16 @2 \n choose Qshl:16 @1 \n"
        "expect QPDE:126 text 'Printer Default' \n print");
    EXPECT_EQ(job.printed("FinishingOutputDestination"), "19");
}

TEST(PaperOutputPanel, AnUnsetStapleDoesNotHideTheChosenOne)
{
    PaperJob job;
    // Options 9 means two staples, and INT32_MIN is an unset number. Since a staple1 value other
    // than 0 normally wins over staple2, taking INT32_MIN at face value would show one staple. It
    // has to count as none, and it prints as 0 while the 12 stays.
    job.startingWith({{"FinishingOptions", 9}, {"FinishingStaple1Value", INT32_MIN}, {"FinishingStaple2Value", 12}});
    job.run(R"(
        expect QPDE:122 text contains '2 Staples'
        print
    )");
    job.expectPrinted({{"FinishingStaple1Value", 0}, {"FinishingStaple2Value", 12}});
}

// An empty exception list must not count as special pages, and finding it must not end the search
// before the back cover is looked at. The first job proves the one, the second the other.
TEST(PaperOutputPanel, ACoverRulesOutPadsEvenBesideAnEmptyList)
{
    const std::string emptyList = "<key>com.orvel.print.SpecialPages.ExceptionList</key><array/>";
    PaperJob().withTicket(emptyList).run("expect QPDE:123 items/cmd:PADS/enabled true");
    PaperJob()
        .withTicket(emptyList + "<key>com.orvel.print.SpecialPages.BackCover</key><dict/>")
        .run("expect QPDE:123 items/cmd:PADS/enabled false");
}

TEST(PaperOutputPanel, LightPaperRulesOutTheCoilPunch)
{
    PaperJob job;
    // At weight 60 the coil item is disabled and the choice is dropped for good: at 90 the item
    // can be chosen again, but Pdef is the one checked, and 0 prints for both the finishing and
    // the coil position.
    job.run(R"(
        choose QPDE:123 cmd:Coil
        ok
        choose QPDE:107 OtherWeight 60
        expect QPDE:123 items/cmd:Coil/enabled false
        choose QPDE:107 OtherWeight 90
        expect QPDE:123 items/cmd:Coil/enabled true
        expect QPDE:123 items/cmd:Pdef/checked true
        print
    )");
    job.expectPrinted({{"FinishingOptions", 0}, {"FinishingCoilPunchValue", 0}});
}

// Passes when the scripts reach their end. They hold no expectation, so only a crash, a hang or a
// step that cannot be carried out fails here.
TEST(PaperOutputPanel, SurvivesATicketOfWildNumbers)
{
    for (const int wild : {INT32_MIN, INT32_MAX, -1}) {
        // Option 50 combines staples, holes and a Z-fold, so the panel has to look up several of
        // the wild numbers just to describe the job. FMul and Ofsb are then opened because their
        // dialogs start from such numbers too.
        PaperJob::Numbers numbers{{"FinishingOptions", 50}};
        for (const char* key : {"Staple1Value", "HolePunchValue", "HolePunchOptions", "ZFoldValue", "FoldValue",
                                "Offset", "OffsetEnableSubset", "OffsetPagesPerSubset", "Duplex", "OutputDestination"})
            numbers[std::string("Finishing") + key] = wild;
        PaperJob().startingWith(numbers).run(R"(
            check
            choose QPDE:123 cmd:FMul
            ok
            choose QPDE:123 cmd:Ofsb
            ok
            print
        )");
    }
}

// Each case pairs a script that makes settings with one that finds them again. The second confirms
// dialogs without editing them, so merely opening a dialog and pressing ok must leave the ticket
// as it was. In the second case the pads are switched off, yet their 10 pages and back cover
// choice still have to come back.
TEST(PaperOutputPanel, APrintedTicketGivenBackGivesTheSameJob)
{
    const struct {
        const char *set, *shown;
    } cases[] = {
        {R"(
            choose QPDE:123 cmd:Fold
            click cmd:SFOL
            click QPDE:4101
            choose QPDE:4102 @2
            ok
            click cmd:TRIM
            click QPDE:5101
            type QPDE:5103 130.70
            ok
            ok
            choose QPDE:123 cmd:PADS
            choose PADS:1008 Enabled
            type PADS:1001 4
            type PADS:1003 25
            choose PADS:1005 'No Back Cover'
            ok
            ok
         )",
         R"(
            expect QPDE:122 text contains '130.70 mm'
            expect QPDE:122 text contains '4 Pads, 25 Pages Per Pad'
            choose QPDE:123 cmd:Fold
            click cmd:SFOL
            expect QPDE:4101 value 1
            expect QPDE:4102 value 2
            ok
            click cmd:TRIM
            expect QPDE:5101 value 1
            expect QPDE:5103 text 130.70
            ok
            ok
            choose QPDE:123 cmd:PADS
            expect PADS:1008 value 2
            expect PADS:1001 text 4
            expect PADS:1005 value 2
            ok
            ok
         )"},
        {R"(
            choose QPDE:123 cmd:Coil
            click QPDE:3107
            ok
            choose QPDE:123 cmd:PADS
            choose PADS:1008 Enabled
            type PADS:1001 2
            type PADS:1003 10
            choose PADS:1005 'Blank Back Cover'
            choose PADS:1006 OtherColor StockColorRed
            ok
            ok
            choose Qshl:16 @6
            choose Qshl:16 @1
            choose QPDE:123 cmd:PADS
            choose PADS:1008 Disabled
            ok
         )",
         R"(
            expect QPDE:123 items/cmd:PADS/checked false
            choose QPDE:123 cmd:Coil
            expect QPDE:3107 value 1
            ok
            choose QPDE:123 cmd:PADS
            expect PADS:1003 text 10
            expect PADS:1005 value 3
            cancel
         )"},
    };
    // Saved settings are a ticket that has already been printed once.
    for (const auto& c : cases) {
        PaperJob job;
        job.run("print");
        job.withPrintedTicket().run(std::string(c.set) + "print");
        // Comparing the whole ticket as XML also catches a key that was added, lost or rewritten
        // and that no expectation names.
        const std::string printed = CFPropertyListCreateXMLData(job.ticket());

        job.withPrintedTicket().run(std::string(c.shown) + "print");
        EXPECT_EQ(CFPropertyListCreateXMLData(job.ticket()), printed);
    }
}
