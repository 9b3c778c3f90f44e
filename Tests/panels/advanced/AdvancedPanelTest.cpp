/*
 * Sets choices in the advanced panel by script, prints, and reads the ticket keys they end up in;
 * one test then starts a second run from the printed ticket. The panel also edits the stock of the
 * whole job, so its size menu and JobLevelStock have to agree. The last test opens no panel and
 * asks for the device picture's file name before and after the session's printer model changes.
 */
#include "panels/advanced/AboutDialog.h"
#include "services/ticket/Ticket.h"
#include "support/FeatureDialogTest.h"
#include "support/Scenario.h"

namespace {

const std::string kShowPanel = "pane features \n choose Qshl:16 Advanced \n";

}  // namespace

TEST(AdvancedPanel, KeepsItsChoicesInTheTicket)
{
    Scenario job;
    // Going to another panel and back before printing means that the choices have to survive being
    // written to the ticket and read again.
    job.run(kShowPanel + R"(
        check
        expect QPDE:602 text LeftToRight
        expect QPDE:640 value 1
        expect QPDE:663 enabled false
        choose QPDE:602 RightToLeft
        choose QPDE:604 On
        choose QPDE:606 "N - 1 (Descending) - Face Up"
        click QPDE:640
        click QPDE:660
        type QPDE:664 1x23456789
        check
        choose Qshl:16 @1
        choose Qshl:16 Advanced
        print
    )");
    // 1x23456789 becomes 1234567: the x is dropped and the digits stop at seven. The empty first
    // page is stored as 0 and shown as empty text again.
    const std::pair<std::string, std::string> expected[] = {
        {"AdvancedBookletLayoutOrderStr", "1"},
        {"AdvancedRotateImage180", "2"},
        {"OutputOrder", "3"},
        {"EmitZUMT", "0"},
        {"PagesToPrintSelected", "1"},
        {"PagesToPrintFrom", "0"},
        {"PagesToPrintTo", "1234567"},
    };
    const auto expectTicket = [&] {
        for (const auto& [key, value] : expected)
            EXPECT_EQ(job.value("com.orvel.print." + key), value) << key;
    };
    expectTicket();

    job.withPrintedTicket().run(kShowPanel + R"(
        expect QPDE:602 text RightToLeft
        expect QPDE:604 text On
        expect QPDE:606 value 3
        expect QPDE:640 value 0
        expect QPDE:663 text ""
        expect QPDE:664 text 1234567
        expect QPDE:664 enabled true
        print
    )");
    // Nothing was changed in the second run, so it must print the same values.
    expectTicket();
}

TEST(AdvancedPanel, ForcedSizeIsTheSizeOfTheJobsStock)
{
    Scenario job;
    job.withTicket(R"(<key>com.orvel.print.JobLevelStock</key><dict>
        <key>Size</key><integer>75</integer><key>Width</key><integer>15000</integer>
        <key>Length</key><integer>25000</integer><key>Color</key><integer>2</integer></dict>)");
    // Leaving the panel without a choice must keep the custom stock, 15000 wide, as it was.
    job.run(kShowPanel + R"(
        expect QPDE:681 text Custom...
        choose Qshl:16 @1
        expect ticket com.orvel.print.JobLevelStock/Width 15000
        choose Qshl:16 Advanced
        choose QPDE:681 LegalStockSize
        choose Qshl:16 @1
        choose Qshl:16 Advanced
        expect ticket com.orvel.print.JobLevelStock/Size 2
        expect QPDE:681 text LegalStockSize
        choose QPDE:681 Off
        print
    )");
    // Off removes the size but not the rest of the stock: Color stays at 2.
    EXPECT_EQ(job.value("com.orvel.print.JobLevelStock/Size"), "absent");
    EXPECT_EQ(job.value("com.orvel.print.JobLevelStock/Color"), "2");
    EXPECT_EQ(job.value("com.orvel.print.BookletForceNewSize"), "absent");
}

TEST(AboutBox, NamesTheModelAndTheVersion)
{
    Scenario().run(kShowPanel + R"(
        click QPDE:670
        expect Qshl:501 text "K7A1 KWJ"
        expect Qshl:502 text contains "Driver version "
        check
        click cmd:CLOS
        expect window kind print
    )");
}

using DeviceMimic = FeatureDialogTest;

TEST_F(DeviceMimic, FollowsTheModelAndTheFinisher)
{
    const Ticket printer = Ticket::PrinterInfo(session());
    EXPECT_EQ(CopyDeviceMimicFilename(), "Mimic_GQ_K7A1_HCS+LPCF.gif");
    // printer refers to the session's own printer info, so the new model name reaches the call
    // below, which takes no arguments.
    printer.set(kPMMakeAndModelNameKey, "Orvel QWVK7A5 C/P Print Server");
    EXPECT_EQ(CopyDeviceMimicFilename(), "QKZ K7A2 Production.gif");
}
