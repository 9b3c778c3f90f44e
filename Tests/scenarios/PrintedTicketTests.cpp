// A printed ticket given back to the dialog, and printed again unchanged, is the same ticket.
#include <map>

#include "platform/foundation/CFValues.h"
#include "support/PaperJob.h"

namespace {

// Each top-level key whose value is not the same in both, with the two values.
std::map<std::string, std::string> Differences(CFDictionaryRef first, CFDictionaryRef second)
{
    // The map sorts by key and holds each key once, although a changed value is met in both passes
    // below.
    std::map<std::string, std::string> differences;
    // One pass alone would miss a key that only the other dictionary has. Both passes write the
    // values as first, then second, so the message reads the same whichever pass finds the key.
    for (const auto& [one, other] : {std::pair{first, second}, {second, first}}) {
        for (const auto& [key, value] : CFDictionaryGetEntries(one)) {
            const CFTypeRef counterpart = CFDictionaryGetValue(other, key);
            if (!counterpart || !CFEqual(value, counterpart))
                differences[key] = ValueAt(first, key) + " then " + ValueAt(second, key);
        }
    }
    return differences;
}

// Every dialog starts without a booklet layout, and so without the size that a booklet forced.
const std::vector<std::string> kBookletsLayout = {"com.orvel.print.BookletLayout"};
// These names are compared in order with the sorted keys of the differences, so they must stay in
// alphabetical order.
const std::vector<std::string> kBookletsLayoutAndSize = {
    "com.orvel.print.BookletForceNewSize", "com.orvel.print.BookletLayout", "com.orvel.print.JobLevelStock"};

}  // namespace

TEST(PrintedTicket, GivenBackPrintsTheSameTicket)
{
    const std::string forms = R"(
        <key>com.orvel.print.BackgroundFormsOptions</key>
        <dict><key>UseExistingForm</key><integer>2</integer><key>MergeWithString</key><string>Letterhead</string></dict>
    )";
    // startedAfresh names exactly the top-level keys that may differ after the second printing. A
    // listed key that no longer differs fails the case just as an unlisted one that does.
    const struct {
        const char* job;
        std::string ticket;
        std::string steps;
        std::vector<std::string> startedAfresh;
    } cases[] = {
        {"an empty job", "", "", {}},
        {"a booklet fitted to a new size", "",
         "choose QPDE:123 cmd:Bkcr \n click QPDE:1601 \n choose QPDE:1607 A3StockSize \n ok", kBookletsLayoutAndSize},
        {"a booklet laid out in Booklet/Watermark", "",
         "choose Qshl:16 BookletWatermarkPanelTitle \n choose QPDE:6002 Enabled", kBookletsLayout},
        {"a merge with a stored form", forms, "", {}},
        {"a saved job", "", "choose QPDE:102 SavedJob \n ok", {}},
        {"the printer's default output tray", "", "choose QPDE:126 @2 \n choose QPDE:126 'Printer Default'", {}},
        {"an imported job, from Booklet/Watermark",
         "",
         "choose Qshl:16 Advanced \n click QPDE:652 \n file job.xml \n click QPDE:651 \n file job.xml \n"
         "choose Qshl:16 BookletWatermarkPanelTitle",
         {}},
        {"a merge with a stored form, from Booklet/Watermark", forms, "choose Qshl:16 BookletWatermarkPanelTitle", {}},
        {"covers and job notes",
         "",
         "choose Qshl:16 SpecialPagesTitle \n click QPDE:100 \n choose QPDE:3001 'Same Covers' \n choose QPDE:3101 "
         "OtherColor StockColorBlue \n ok \n"
         "choose Qshl:16 JobNotes \n type Qshl:2001 Menu \n type Qshl:2003 Ann",
         {}},
    };
    for (const auto& c : cases) {
        // A new job for each case keeps the files that one case stores out of the next.
        PaperJob job;
        job.withTicket(c.ticket);
        // The steps must succeed before anything is compared. A failure here ends the whole test,
        // so the cases after it do not run.
        ASSERT_TRUE(job.run(c.steps + "\n print")) << c.job;
        // The second run gives the job another ticket, so this reference keeps the first one alive
        // for the comparison.
        const Ref<CFDictionaryRef> printed = Retained(job.ticket());
        job.withPrintedTicket().run("print");
        const auto differences = Differences(printed, job.ticket());
        std::vector<std::string> differing;
        for (const auto& [key, values] : differences)
            differing.push_back(key);
        // For the booklet laid out in Booklet/Watermark, differing must be just
        // com.orvel.print.BookletLayout; for a case with an empty list, nothing may differ. The
        // map adds both values to the message.
        EXPECT_EQ(differing, c.startedAfresh) << c.job << ": " << testing::PrintToString(differences);
    }
}
