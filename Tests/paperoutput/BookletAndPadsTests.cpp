/*
 * Runs the print dialog with scripted steps to test booklets and pads, two features that take over
 * settings the user made elsewhere, such as sides, paper size and collation. A script opens a
 * feature's dialog from the finishing menu, confirms or cancels it and prints; then the printed
 * ticket is compared with the expected keys. Much of the checking is about the way back: what a
 * feature took over has to return when it is switched off, even if the user changed panels in
 * between.
 */
#include "support/PaperJob.h"

TEST(BookletCreation, ReachesTheTicketAndGivesTheSidesBack)
{
    PaperJob job;
    // The first visit is cancelled and must leave no booklet behind. In the second, 300 is typed
    // but a gutter of 216 is printed, so the entry is limited, and one step of the arrow shows as
    // 0.1 and is stored as a creep of 1.
    job.run(R"(
        choose QPDE:110 DuplexLong
        choose QPDE:123 cmd:Bkcr
        cancel
        expect ticket com.orvel.print.BookletLayout false
        choose QPDE:123 cmd:Bkcr
        expect QPDE:1607 enabled false
        expect QPDE:1622 enabled false
        click QPDE:1602
        click QPDE:1605
        choose QPDE:1607 A3StockSize
        type QPDE:1612 300
        arrow QPDE:1617 up
        check
        ok
        expect QPDE:110 enabled false
        expect QPDE:123 items/cmd:PADS/enabled false
        choose QPDE:123 cmd:Bkcr
        expect QPDE:1602 value 1
        expect QPDE:1616 text 0.1
        ok
        print
    )");
    job.expectPrinted({{"FinishingOptions", 24},
                       {"FinishingFoldValue", 53},
                       {"FinishingDuplex", 3},
                       {"BookletDrawOutlines", 2},
                       {"JobLevelStock/Size", 5},
                       {"Gutter", 216},
                       {"Creep", 1}});
    // Joined so that one comparison covers both keys.
    EXPECT_EQ(job.printed("BookletLayout") + job.printed("BookletForceNewSize"), "truetrue");

    // The visit in the middle confirms the dialog without a change. It must not take the booklet's
    // own sides for the user's, or the last visit could not bring back the 2 for DuplexLong.
    job.run(R"(
        choose QPDE:110 DuplexLong
        choose QPDE:123 cmd:Bkcr
        click QPDE:1601
        ok
        choose QPDE:123 cmd:Bkcr
        ok
        choose QPDE:123 cmd:Bkcr
        click QPDE:1600
        ok
        print
    )");
    job.expectPrinted({{"FinishingOptions", 0}, {"FinishingDuplex", 2}});
}

TEST(BookletCreation, LeavesAnotherFoldAloneButNotTheTrimmer)
{
    PaperJob job;
    // Confirming without a booklet keeps the fold. Then two cancels are needed, one for the Square
    // Fold window and one for the booklet dialog below it, and neither may leave a trace.
    job.startingWith({{"FinishingOptions", 40}, {"FinishingFoldValue", 45}}).run(R"(
        choose QPDE:123 cmd:Bkcr
        ok
        choose QPDE:123 cmd:Bkcr
        click QPDE:1601
        click QPDE:1622
        expect window title 'Square Fold'
        cancel
        cancel
        print
    )");
    job.expectPrinted({{"FinishingOptions", 40}, {"FinishingFoldValue", 45}, {"FinishingDuplex", 1}});
}

TEST(BookletCreation, IsNotOfferedWithAFrontCover)
{
    PaperJob job;
    job.withPPD(PPDVariant().withDefault("Option4", "False"));
    // The cover's key is enough, even with an empty dictionary.
    job.withTicket("<key>com.orvel.print.SpecialPages.FrontCover</key><dict/>").run(R"(
        choose QPDE:123 cmd:Bkcr
        expect QPDE:1601 enabled false
        expect QPDE:1604 enabled false
        expect QPDE:1622 visible false
    )");
}

TEST(PadPrinting, RefusesNumbersOutOfRangeAndStoresTheRest)
{
    // Slip sheets are chosen first to show that pads switch them off: FinishingSlipSheet is 0 in
    // the end.
    std::string steps =
        "choose QPDE:123 cmd:Spsh \n choose QPDE:123 cmd:PADS \n expect PADS:1001 enabled false \n choose PADS:1008 "
        "Enabled \n";
    // 500 is the largest number of pads. 4294967297 is 2^32 + 1 and would pass as 1 if it were cut
    // to 32 bits.
    const struct {
        const char *pads, *pages, *complaint;
    } cases[] = {
        {"0", "1", "NumberOfPadErrorString"},    {"501", "1", "InvalidPadNumber"},
        {"4294967297", "1", "InvalidPadNumber"}, {"500", "x", "PagesPerPadErrorString"},
        {"500", "100000", "InvaldPagesPerPad"},
    };
    for (const auto& c : cases) {
        // The first ok raises the complaint and the second dismisses it, which leaves the pad
        // dialog open for the next case.
        steps += std::string("type PADS:1001 ") + c.pads + "\n type PADS:1003 '' \n type PADS:1003 " + c.pages +
                 "\n ok \n expect window title " + c.complaint + "\n ok \n";
    }

    PaperJob job;
    // The pads still stand at 500 from the last case, and the arrow cannot raise them. The pages
    // go from 50 to 49, so the question names 500 * 49 = 24500 sheets. The cover's stock,
    // PADS:1006, can be chosen only with a back cover, and switching pads off and on drops that
    // cover.
    job.run(steps + R"(
        arrow PADS:1002 up
        type PADS:1003 50
        arrow PADS:1004 down
        choose PADS:1005 'Blank Back Cover'
        choose PADS:1006 OtherColor StockColorRed
        click cmd:HELP
        expect help db_pads_d.htm
        check
        ok
        expect window text contains 24500
        ok
        choose QPDE:123 cmd:PADS
        expect PADS:1003 text 49
        expect PADS:1006 enabled true
        choose PADS:1008 Disabled
        expect PADS:1006 enabled false
        choose PADS:1008 Enabled
        expect PADS:1006 enabled false
        choose PADS:1005 'Blank Back Cover'
        expect PADS:1006 enabled true
        ok
        ok
        print
    )");
    job.expectPrinted({{"NoOfPads", 500}, {"PagesPerPads", 49}, {"PadLevelStock/Color", 9}, {"FinishingSlipSheet", 0}});
    EXPECT_EQ(job.printed("PadBackCover"), "Blank Back Cover");
    EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMCopyCollate"), "false");
}

TEST(PadPrinting, CanBeLeftToThePrinterAndIsSwitchedOffByCancel)
{
    PaperJob job;
    // Cancelling the second visit switches off pads that the first had already confirmed.
    job.run(R"(
        choose QPDE:123 cmd:PADS
        choose PADS:1008 Enabled
        click PADS:1009
        click PADS:1010
        expect PADS:1003 enabled false
        ok
        ok
        expect QPDE:122 text contains 'Pads Enabled'
        choose QPDE:123 cmd:PADS
        cancel
        print
    )");
    EXPECT_EQ(job.printed("JobType/PadEnable"), "false");
}

TEST(PadPrinting, SwitchedOffGivesTheCopiesTheirCollationBack)
{
    // The changes of panel in between make the ticket be written and read, and the old collation
    // has to survive that.
    const std::string padsOnAndOff = R"(
        choose QPDE:123 cmd:PADS
        choose PADS:1008 Enabled
        type PADS:1001 3
        type PADS:1003 5
        ok
        ok
        choose Qshl:16 @4
        expect ticket com.apple.print.PrintSettings.PMCopyCollate false
        choose Qshl:16 @1
        choose QPDE:123 cmd:PADS
        choose PADS:1008 Disabled
        ok
        print
    )";
    for (const char* collation : {"absent", "true", "false"}) {
        SCOPED_TRACE(collation);
        PaperJob job;
        // Compared as a std::string, because two char pointers would compare by address.
        if (collation != std::string("absent"))
            job.withTicket(std::string("<key>com.apple.print.PrintSettings.PMCopyCollate</key><") + collation + "/>");
        job.run(padsOnAndOff);
        EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMCopyCollate"), collation);
        // The number stays in the ticket although pads are off.
        EXPECT_EQ(job.printed("NoOfPads"), "3");
    }

    PaperJob job;
    job.run(
        "choose QPDE:123 cmd:PADS \n choose PADS:1008 Enabled \n click PADS:1009 \n click PADS:1010 \n ok \n ok \n "
        "print");
    // Starts from a ticket printed with pads on. Switching them off must remove the key and not
    // leave the false that pads had put there.
    job.withPrintedTicket().run("choose QPDE:123 cmd:PADS \n cancel \n print");
    EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMCopyCollate"), "absent");
}

TEST(BookletCreation, TakesTheSizeItForcedAwayWithIt)
{
    const std::string forceLegal = R"(
        choose QPDE:123 cmd:Bkcr
        click QPDE:1601
        choose QPDE:1607 LegalStockSize
        ok
    )";
    const std::string switchPanels = "choose Qshl:16 @5 \n choose Qshl:16 @1 \n";
    const std::string leaveInPaperOutput = "choose QPDE:123 cmd:Bkcr \n click QPDE:1600 \n ok \n";
    // The first item of the size menu stands for no forced size.
    const std::string sizeOff = "choose QPDE:123 cmd:Bkcr \n choose QPDE:1607 @1 \n ok \n";
    // A4 is stored as 4, Legal as 2 and Tabloid as 3. The last case picks Tabloid in another panel
    // after the size was forced; that is the user's own choice, so it outlives the booklet.
    const struct {
        std::string steps;
        const char* size;
    } cases[] = {
        {forceLegal + switchPanels + "choose Qshl:16 @5 \n choose QPDE:6002 Disabled \n choose Qshl:16 @1", "absent"},
        {forceLegal + switchPanels + leaveInPaperOutput, "absent"},
        {forceLegal + switchPanels + sizeOff + switchPanels, "absent"},
        {forceLegal + leaveInPaperOutput, "4"},
        {forceLegal + sizeOff + switchPanels, "4"},
        {forceLegal + switchPanels + leaveInPaperOutput, "absent"},
        {forceLegal + "choose Qshl:16 @6 \n choose QPDE:681 TabloidStockSize \n choose Qshl:16 @5 \n choose QPDE:6002 "
                      "Disabled \n choose Qshl:16 @1",
         "3"},
    };
    // The stock's own A4 goes only once the job's stock has been read back with the forced size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        PaperJob job;
        job.withTicket("<key>com.orvel.print.JobLevelStock</key><dict><key>Size</key><integer>4</integer></dict>");
        job.run(c.steps + "\n print");
        EXPECT_EQ(job.printed("JobLevelStock/Size"), c.size);
        EXPECT_NE(job.printed("BookletForceNewSize"), "true");
    }

    PaperJob job;
    job.run(forceLegal + "print");
    EXPECT_EQ(job.printed("JobLevelStock/Size"), "2");
    // Printing again from that ticket brings back neither the booklet nor its size, even though no
    // dialog was opened.
    job.withPrintedTicket().run("print");
    EXPECT_EQ(job.printed("BookletLayout") + job.printed("BookletForceNewSize"), "falsefalse");
    EXPECT_EQ(job.printed("JobLevelStock/Size"), "absent");
}
