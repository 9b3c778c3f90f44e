// Through the real print dialog.
#include "jobticket/JobTickets.h"
#include "support/Scenario.h"

TEST(Export, WritesWhatThePanelsShowAtThatMoment)
{
    // The first click opens the export and is cancelled, so nothing is written until the second;
    // the closing step checks that the print dialog is back in front.
    Scenario job;
    job.withOptions({"--job-name", "Report"}).run(R"(
        pane features
        choose QPDE:110 DuplexShort
        choose Qshl:16 Advanced
        choose QPDE:681 A3StockSize
        choose QPDE:604 On
        click QPDE:652
        cancel
        click QPDE:652
        file job.xml
        expect window kind print
    )");
    const std::string document = job.home.read("job.xml");
    EXPECT_TRUE(IsWellFormed(document));
    EXPECT_EQ(ValuesIn(document, "job-name"), "Report");
    // Sizes are in hundredths of a millimetre, so A3 at 297 by 420 mm reads 29700 42000.
    EXPECT_EQ(ValuesIn(document, "media-size"), "29700 42000");
    EXPECT_EQ(ValuesIn(document, "sides"), "two-sided-short-edge");
    EXPECT_EQ(ValuesIn(document, "page-rotation"), "rotate-180");
}

TEST(Export, SaysWhichFileFailedAndWhy)
{
    Scenario job;
    // An ordinary file named taken makes taken/job.xml impossible to create, which yields the
    // system's text for ENOTDIR.
    job.home.write("taken", "as it was");
    job.run(R"(
        pane features
        choose Qshl:16 Advanced
        click QPDE:652
        file taken/job.xml
        expect window kind alert
        expect window text contains "taken/job.xml” was not written: Not a directory."
        check
        ok
        expect window kind print
    )");
    EXPECT_EQ(job.home.read("taken"), "as it was");
}

TEST(Export, GivesAStockWithoutASizeThePaperOfThePage)
{
    const struct {
        std::vector<std::string> page;
        const char* size;
    } cases[] = {
        {{"--paper", "iso-a4"}, "21000 29700"},
        {{"--paper", "iso-a4", "--landscape"}, "29700 21000"},
        {{"--paper", "na-legal"}, "21600 35600"},
    };
    for (const auto& c : cases) {
        Scenario job;
        // Neither the job nor the insert names a stock size, so the page's paper fills in;
        // landscape swaps its two numbers.
        job.withOptions(c.page).withTicket(
            Dict({{".SpecialPages.InsertList", List({Dict({{"StartPage", 2}})})}}).get());
        job.run("pane features \n choose Qshl:16 Advanced \n click QPDE:652 \n file job.xml");
        const std::string document = job.home.read("job.xml");
        EXPECT_EQ(ValuesIn(document, "media-size"), c.size) << c.page.back();
        // After page 2, one sheet because the ticket gives no Quantity, then the size.
        EXPECT_EQ(ValuesIn(document, "insert-sheet"), "2 1 " + std::string(c.size)) << c.page.back();

        // The page comes back as the size of the paper, also in a Letter job.
        Scenario later;
        // The Letter page differs from each exported size, so a size that was not read from the
        // file would show in the comparison.
        later.withOptions({"--paper", "na-letter"}).home.write("job.xml", document);
        later.run(
            "pane features \n choose Qshl:16 Advanced \n click QPDE:651 \n file job.xml \n click QPDE:652 \n"
            "file again.xml");
        EXPECT_EQ(later.home.read("again.xml"), document) << c.page.back();
    }
}
