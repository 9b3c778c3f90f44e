/*
 * Drives the paper list from within complete print jobs and checks the outcome in the dialog, the
 * printed ticket, the library file and the error output. The first tests script the life of a
 * paper and the handling of equal names. The file tests start from a library made by a real job,
 * damage its text and open the list again, to see what is still shown and what becomes of the old
 * file.
 */
#include <algorithm>

#include "stock/namedpaper/NamedPaperScenario.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(MyPaperList, APaperIsMadeEditedCopiedFoundUsedAndThereNextTime)
{
    PaperJob job;
    // The copy is filtered out by typing "pi", which occurs in neither name but in its color Pink.
    // That leaves one row to select.
    job.run(kOpenNamedPaper + NewPaper("Heavy Gloss", "choose QPDE:22041 150") + R"(
        select QPDE:27100 1
        click cmd:SnpE
        choose QPDE:22002 StockColorBlue
        check
        ok
        expect QPDE:27100 rows/1/4 Blue
        click cmd:SnpC
        expect QPDE:22060 text 'Heavy Gloss Copy'
        choose QPDE:22002 StockColorPink
        ok
        click cmd:SnpN
        expect QPDE:1 enabled false
        click cmd:NPrp
        expect QPDE:22002 enabled false
        cancel
        expect QPDE:27106 text '1 Selected/2 Items'
        type QPDE:27102 pi
        expect QPDE:27100 rows 1
        select QPDE:27100 1
        ok
        expect QPDE:106 text contains 'Name: Heavy Gloss Copy'
        print
    )");
    // Color 5 is the pink chosen for the copy; the weight 150 came along from the paper it was
    // copied from.
    job.expectPrinted({{"JobLevelStock/Color", 5}, {"JobLevelStock/Weight", 150}});
    EXPECT_EQ(job.printed("JobLevelStock/CustomName"), "Heavy Gloss Copy");

    // Starts from the ticket just printed, so the copy in row 2 is in use and cannot be edited.
    // Giving the job another color parts it from that paper, and the same row is enabled when the
    // list opens again.
    job.withPrintedTicket().run(kOpenNamedPaper + R"(
        expect QPDE:27100 rows/1/2 'Heavy Gloss'
        select QPDE:27100 2
        check
        expect QPDE:27110 enabled false  # the job uses it
        expect cmd:SnpE enabled false
        cancel
        expect QPDE:106 text contains 'Name: Heavy Gloss Copy'
        choose QPDE:107 OtherColor StockColorGreen
    )" + kOpenNamedPaper + R"(
        select QPDE:27100 2
        expect QPDE:27110 enabled true
    )");
}

TEST(MyPaperList, WithUniqueNamesOnlyTheIntendedPaperIsReplaced)
{
    // Both Twins are made before names have to be unique, so they remain. SINGLE then clashes with
    // Single in spite of the case: Cancel returns to the name just typed, Replace leaves three
    // rows. The edits at the end must each hit their own Twin, giving 60 and 90, although the
    // names are equal.
    PaperJob().run(kOpenNamedPaper + NewPaper("Twin", "choose QPDE:22002 StockColorBlue") +
                   NewPaper("Twin", "choose QPDE:22002 StockColorGreen") + NewPaper("Single") +
                   ChoosePreference("Qfun") + NewPaper("SINGLE", "choose QPDE:22002 StockColorYellow") + R"(
        check
        answer Cancel
        expect QPDE:22060 text SINGLE
        ok
        answer Replace
        sort QPDE:27100 cmd:CoLr
        expect QPDE:27100 rows 3
        expect QPDE:27100 rows/3/2 SINGLE

        select QPDE:27100 1
        click cmd:SnpE
        choose QPDE:22041 60
        ok
        select QPDE:27100 2
        click cmd:SnpE
        choose QPDE:22041 90
        ok
        expect QPDE:27100 rows/1/7 60
        expect QPDE:27100 rows/2/7 90
    )");
}

}  // namespace

namespace {

constexpr char kLibrary[] = "Preferences/com.orvel.print.stocklibrary";

std::vector<std::string> PaperNamesInTheFile(const Scenario& job)
{
    const auto file = DictionaryFromFile(job.home.path(kLibrary));
    // Borrowed from the file dictionary, which therefore has to stay alive while the papers are
    // read.
    const auto papers = CFCast<CFDictionaryRef>(CFDictionaryGetValue(file, "com.orvel.print.StockLibrary.StockList"));
    std::vector<std::string> names;
    for (const auto& [uuid, entry] : CFDictionaryGetEntries(papers))
        names.push_back(ValueAt(entry, "com.orvel.print.StockLibrary.NameKey"));
    // The dictionary promises no order, so sorting makes the names comparable.
    std::ranges::sort(names);
    return names;
}

class MyPaperFile : public testing::Test {
protected:
    MyPaperFile()
    {
        // The two cancels leave the list and then the print dialog; the papers are stored all the
        // same.
        job.run(kOpenNamedPaper + NewPaper("Azure") + NewPaper("Board") + "cancel \n cancel");
        // The undamaged text, from which the tests build their damaged versions.
        made = job.home.read(kLibrary);
    }

    PaperJob job;
    std::string made;
};

TEST_F(MyPaperFile, ADamagedValueCostsNoPaper)
{
    EXPECT_THAT(PaperNamesInTheFile(job), ElementsAre("Azure", "Board"));
    // Each round starts again from the undamaged text, so damage does not pile up from one round
    // to the next.
    for (const char* damage : kDamagedValues) {
        SCOPED_TRACE(damage);
        // Beside the papers and inside one.
        const std::string damaged = Inserted(Inserted(made, "<dict>", "<key>damaged</key>"s + damage),
                                             "<string>Azure</string>", "<key>Weight</key>"s + damage);
        job.home.write(kLibrary, damaged);
        job.run(kOpenNamedPaper + "expect QPDE:27100 rows 2 \n cancel \n cancel");
        EXPECT_THAT(job.err(), HasSubstr("stocklibrary: left out what could not be read: damaged (<"));
        // Looking changes nothing, so the file stays as it was.
        EXPECT_EQ(job.home.read(kLibrary), damaged);
    }
}

TEST_F(MyPaperFile, OneCutShortIsKeptBesideTheNewOne)
{
    // Ends the text just before the first paper's name, in the middle of an entry. Such a file
    // yields no papers at all, unlike one with a single bad value.
    const std::string cut = made.substr(0, made.find("<string>Azure</string>"));
    job.home.write(kLibrary, cut);
    // Adding Cream is what replaces the file; by then the cut text must have been put aside.
    job.run(kOpenNamedPaper + "expect QPDE:27100 rows 0 \n" + NewPaper("Cream") + "cancel \n cancel");
    EXPECT_THAT(PaperNamesInTheFile(job), ElementsAre("Cream"));
    const std::string kept = job.home.path("Preferences/com.orvel.print.stocklibrary.unreadable");
    EXPECT_EQ(job.home.read("Preferences/com.orvel.print.stocklibrary.unreadable"), cut);
    EXPECT_THAT(job.err(), HasSubstr(job.home.path(kLibrary) + " could not be read ("));
    EXPECT_THAT(job.err(), HasSubstr("; it is kept as " + kept + "\n"));
}

}  // namespace
