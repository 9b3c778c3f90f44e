/*
 * Follows two stored papers through complete print jobs. A paper counts as in use once the job or
 * its special pages take it, and the next job starts with both free. The scripts mix plain steps
 * with those from ExpectUsable, which opens the list, looks at both rows and cancels.
 */
#include "support/PaperJob.h"

namespace {

constexpr char kTwoPapers[] = R"(<plist><dict><key>com.orvel.print.StockLibrary.StockList</key><dict>
    <key>A</key><dict><key>Stock</key><dict><key>CustomName</key><string>Body</string></dict></dict>
    <key>B</key><dict><key>Stock</key><dict><key>CustomName</key><string>Divider</string></dict></dict>
</dict></dict></plist>)";

std::string ExpectUsable(bool body, bool divider)
{
    // Row 1 is Body and row 2 Divider. The closing cancel chooses nothing, so the look can be
    // repeated between other steps.
    const auto row = [](const char* number, bool usable) {
        return std::string("select QPDE:27100 ") + number + "\n expect QPDE:27110 enabled " +
               (usable ? "true\n" : "false\n");
    };
    return "choose QPDE:107 SetupStockLibrary \n" + row("1", body) + row("2", divider) + "check \n cancel \n";
}

TEST(NamedPaperMarks, ThePapersOfTheJobAndItsSpecialPagesAreInUseForThatJobOnly)
{
    PaperJob job;
    job.home.write("Preferences/com.orvel.print.stocklibrary", kTwoPapers);
    job.run(R"(
        choose QPDE:107 SetupStockLibrary
        doubleclick QPDE:27100 1
        expect QPDE:106 text contains 'Name: Body'
    )" + ExpectUsable(false, true) +
            R"(
        choose Qshl:16 SpecialPagesTitle
        click QPDE:300
        type QPDE:5100 2
        choose QPDE:5111 SetupStockLibrary
        doubleclick QPDE:27100 2
        ok
        choose Qshl:16 PaperOutput
    )" + ExpectUsable(false, false) +
            "print");
    EXPECT_EQ(job.printed("JobLevelStock/CustomName"), "Body");

    // Runs in the same home, so marks left in the library file by the first job would show up
    // here.
    job.run(ExpectUsable(true, true));
}

}  // namespace
