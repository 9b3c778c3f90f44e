/*
 * Drives the print dialog by scripts of steps and then looks in two places: at the ticket that was
 * printed and at the watermark store, a property list in the job's home folder. That folder lasts
 * as long as the job, so what one run stores is there for the next, while a printed ticket is
 * handed on through withPrintedTicket. Scripts are plain strings joined together, so a piece that
 * others follow ends in a line break. The booklet cases follow the sides as they are taken over
 * and given back; some watermark cases damage or block the store first.
 */
#include <sys/stat.h>

#include <QImage>

#include <filesystem>

#include "support/PaperJob.h"

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kPanel = "choose Qshl:16 BookletWatermarkPanelTitle\n";
constexpr char kStore[] = "Application Support/Orvel/com.orvel.printing.watermarks.plist";

// Reads the store from disk at every call, so it sees what the last run wrote; a path with no
// value comes back as "absent".
std::string Stored(const Scenario& job, const std::string& path)
{
    return ValueAt(DictionaryFromFile(job.home.path(kStore)), path);
}

}  // namespace

TEST(BookletLayout, TakesOverTheSidesAndGivesThemBackOnce)
{
    PaperJob job;
    // Leaving the panel and coming back twice while the booklet is on must not save DuplexTumble
    // as the sides to return to, or switching off would show that in place of DuplexLong.
    job.run("choose QPDE:110 DuplexLong \n" + kPanel + R"(
        expect QPDE:6003 enabled false
        choose QPDE:6002 Enabled
        expect ticket com.orvel.print.BookletLayout true
        click QPDE:6005
        click QPDE:1601
        choose QPDE:1607 TabloidStockSize
        check
        ok
        choose Qshl:16 JobNotes
        expect ticket PPDChoices/Duplex DuplexTumble
        expect ticket com.orvel.print.JobLevelStock/Size 3
        expect ticket com.orvel.print.FinishingOptions 24
        choose Qshl:16 BookletWatermarkPanelTitle
        choose Qshl:16 JobNotes
        choose Qshl:16 BookletWatermarkPanelTitle
        choose QPDE:6002 Disabled
        choose Qshl:16 PaperOutput
        expect QPDE:110 text DuplexLong
        choose QPDE:110 Simplex
        choose Qshl:16 BookletWatermarkPanelTitle
        print
    )");
    // Simplex was chosen after the sides had been given back, and passing through the panel once
    // more must leave it: a second return would bring DuplexLong here.
    job.expectPrinted({{"FinishingDuplex", 1}});
}

TEST(BookletLayout, SwitchedOffInEitherPanelGivesBackTheSidesFromBeforeEither)
{
    const std::string onInPaperOutput = "choose QPDE:123 cmd:Bkcr \n click QPDE:1601 \n ok\n";
    const std::string onInBooklet = kPanel + "choose QPDE:6002 Enabled \n";
    const std::string paperOutput = "choose Qshl:16 PaperOutput\n";
    const struct {
        const char* name;
        std::string steps;
    } cases[] = {
        {"on in Paper/Output, off in Booklet/Watermark", onInPaperOutput + kPanel + "choose QPDE:6002 Disabled"},
        {"on in Booklet/Watermark, off in Paper/Output",
         onInBooklet + paperOutput + "choose QPDE:123 cmd:Bkcr \n click QPDE:1600 \n ok"},
        {"on in Paper/Output, off in the booklet options",
         onInPaperOutput + kPanel + "click QPDE:6005 \n click QPDE:1603 \n ok"},
    };
    for (const auto& c : cases) {
        PaperJob job;
        job.run("choose QPDE:110 Simplex\n" + c.steps + "\n print");
        EXPECT_EQ(job.printed("BookletLayout"), "false") << c.name;
        // The sides are held under three keys, and all of them must agree on the one-sided choice
        // made before the booklet.
        EXPECT_EQ(job.printed("FinishingDuplex"), "1") << c.name;
        EXPECT_EQ(job.value("com.apple.print.PrintSettings.PMDuplexing"), "1") << c.name;
        EXPECT_EQ(job.value("PPDChoices/Duplex"), "None") << c.name;
    }
}

TEST(BookletLayout, DependsOnTheSpecialPages)
{
    const auto key = [](const char* name, const char* value) {
        return std::string("<key>com.orvel.print.SpecialPages.") + name + "</key>" + value;
    };
    PaperJob job;
    job.withPPD(PPDVariant().withDefault("Option1", "StdFinisher"));
    job.withTicket(key("ExceptionList", "<array/>") + key("InsertList", "<array><dict/></array>"));
    job.run(kPanel + "expect QPDE:6002 enabled false \n click QPDE:6005 \n check");
    job.withTicket(key("FrontCover", "<dict/>")).run(kPanel + "expect QPDE:6002 enabled false");

    // A front cover alone bars the booklet, but with a back cover beside it the booklet can be
    // chosen; choosing it then takes the back cover out of the ticket.
    job.withTicket(key("FrontCover", "<dict/>") + key("BackCover", "<dict/>")).run(kPanel + R"(
        choose QPDE:6002 Enabled
        choose Qshl:16 JobNotes
        expect ticket com.orvel.print.SpecialPages.BackCover absent
        choose Qshl:16 BookletWatermarkPanelTitle
        choose QPDE:6002 Disabled
    )");
}

TEST(BackgroundFormMerge, IsSetUpChosenAgainAndTakenOut)
{
    PaperJob job;
    job.run(kPanel + R"(
        choose QPDE:6010 Setup...
        cancel
        expect QPDE:6010 text None
        choose QPDE:6010 Setup...
        type QPDE:2003 Logo
        ok
        expect QPDE:6010 text Logo
    )");
    job.run(kPanel + "choose QPDE:6010 Logo \n print");
    EXPECT_EQ(job.printed("BackgroundFormsOptions/MergeWithString"), "Logo");
    job.withPrintedTicket().run(kPanel + "choose QPDE:6010 None \n print");
    EXPECT_EQ(job.printed("BackgroundFormsOptions"), "absent");
}

TEST(Watermarks, AreMadeEditedAndDeleted)
{
    PaperJob job;
    // The offset is entered as 1.5 inches and shown as 38 millimetres, rounded from 38.1. Going
    // back to inches must bring back 1.5 rather than a value worked out from the rounded 38, which
    // would be about 1.496.
    job.run(kPanel + R"(
        expect QPDE:6007 items 9
        expect QPDE:6007 items/cmd:QWmE/enabled false
        choose QPDE:6007 New...
        type QPDE:6002 'Draft 2'
        click QPDE:6003
        color 255 0 0
        click cmd:QwmF
        expect QPDE:1001 text 'Liberation Sans'
        choose QPDE:1001 'Liberation Serif Bold'
        type QPDE:1003 100
        check
        ok
        slide QPDE:6011 30
        type QPDE:6017 60
        type QPDE:6022 1.5
        choose QPDE:6028 Millimeters
        expect QPDE:6022 text 38
        choose QPDE:6028 Inches
        check
        ok
        expect QPDE:6007 text 'Draft 2'
        choose QPDE:6007 Options WatermarkForeground
        choose QPDE:6007 Options WatermarmPrintOnPage1Only
        expect QPDE:6007 text 'Draft 2'
        check
        print
    )");
    job.expectPrinted({{"watermark.Option", 3}, {"watermark.FirstPageOnly", 1}});
    EXPECT_EQ(job.printed("watermark.SubsetFontName"), "OV-LiberationSerif-Bold-OV");
    const std::pair<const char*, const char*> stored[] = {{"angle", "30"},       {"density", "60"},
                                                          {"fontSize", "100"},   {"xOffset", "1.5"},
                                                          {"wellColorRed", "1"}, {"glyphCount", "7"}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Stored(job, std::string("Draft 2/") + key), value) << key;
    EXPECT_EQ(Stored(job, "Draft/fontColorRed"), "0.75");  // typing went past its name

    const std::string before = job.home.read(kStore);
    // The printed ticket makes Draft 2 the current watermark, so that is the one edited;
    // cancelling must leave the store the same byte for byte.
    job.withPrintedTicket().run(kPanel + "choose QPDE:6007 Edit... \n type QPDE:6002 Proof \n cancel \n print");
    EXPECT_EQ(job.home.read(kStore), before);

    // Copy already exists, so renaming Draft 2 to it replaces that entry and the menu falls from
    // ten items to nine.
    job.run(kPanel + R"(
        choose QPDE:6007 Edit...
        type QPDE:6002 Copy
        ok
        expect QPDE:6007 items 9
        choose QPDE:6007 Confidential
        choose QPDE:6007 Delete
        check
        answer 'Yes Command'
        print
    )");
    // Two answers run together: 2 entries left in the list, then the angle 30 that Copy took over
    // from Draft 2. The list went from 4 to 3 by the renaming and to 2 by the deletion.
    EXPECT_EQ(Stored(job, "WatermarkListEntries") + Stored(job, "Copy/angle"), "230");
    EXPECT_EQ(Stored(job, "Draft 2") + Stored(job, "Confidential") + job.printed("watermark.Watermark"),
              "absentabsentabsent");
}

TEST(Watermarks, APictureNeedsNoFontAndMayGoMissing)
{
    PaperJob job;
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(QString::fromStdString(job.home.path("seal.png")));
    // Draft comes first so that a subset font name is in the ticket; changing to a picture has to
    // remove it again.
    job.run(kPanel + R"(
        choose QPDE:6007 Draft
        choose Qshl:16 JobNotes
        expect ticket com.orvel.print.watermark.SubsetFontName OV-ArialMT-OV
        choose Qshl:16 BookletWatermarkPanelTitle
        choose QPDE:6007 New...
        click QPDE:6005
        expect QPDE:6009 visible false
        click QPDE:6007
        file seal.png
        type QPDE:6013 150
        check
        click QPDE:6007
        file gone.png
        ok
        print
    )");
    // No name was typed, so the watermark goes by its file's name, even though no gone.png was
    // ever made. Entries count from 1, and the new one is the fourth.
    EXPECT_EQ(job.printed("watermark.Watermark") + Stored(job, "WatermarkListEntries/4"), "gone.pnggone.png");
    EXPECT_EQ(job.printed("watermark.SubsetFontName"), "absent");
}

TEST(Watermarks, APictureThatIsNoReadableFileIsRefusedWhenChosen)
{
    PaperJob job;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(QString::fromStdString(job.home.path("seal.png")));
    const std::string pipe = job.home.path("pipe.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // resize_file needs a file that exists, hence the empty one first. 2 << 30 is 2147483648
    // bytes, one more than a signed 32-bit length can hold.
    std::filesystem::resize_file(job.home.write("huge.png", ""), std::uintmax_t{2} << 30);
    std::filesystem::create_directory(job.home.path("folder.png"));

    std::string steps = kPanel + "choose QPDE:6007 New... \n click QPDE:6005 \n";
    const std::pair<std::string, const char*> cases[] = {{pipe, "a pipe"},
                                                         {"/dev/zero", "a device"},
                                                         {job.home.path("folder.png"), "A folder"},
                                                         {job.home.path("huge.png"), "too large"}};
    for (const auto& [path, reason] : cases) {
        // All the refusals happen in one open dialog: each alert is dismissed and the picture name
        // must still be empty. The seal.png at the end shows that the dialog goes on working.
        steps += "click QPDE:6007 \n file " + path + "\n expect window text contains 'The picture cannot be used.'";
        steps += "\n expect window text contains '" + std::string(reason) + "' \n check \n ok \n";
        steps += "expect QPDE:6006 text '' \n";
    }
    job.run(steps + "click QPDE:6007 \n file seal.png \n expect QPDE:6006 text seal.png \n ok \n print");
    EXPECT_EQ(job.printed("watermark.Watermark"), "seal.png");
}

TEST(Watermarks, CannotTakeANameThatTheStoreNeeds)
{
    std::string steps = kPanel + "choose QPDE:6007 New... \n";
    // Watermarks are stored by name in the same dictionary as WatermarkListEntries, so one of that
    // name would collide with the list. '' is how a script writes an empty text.
    for (const char* name : {"''", "WatermarkListEntries", "OV-ArialMT-OV"})
        steps += std::string("type QPDE:6002 ") + name + "\n ok \n expect window kind alert \n check \n ok \n";
    PaperJob().run(steps + "cancel \n expect QPDE:6007 items 9");
}

TEST(Watermarks, OneThatCannotBeStoredIsReported)
{
    PaperJob job;
    // Writing a file below the store's path makes that path a folder, so the store itself cannot
    // be written there.
    job.home.write(std::string(kStore) + "/in the way", "");
    job.run(kPanel + R"(
        choose QPDE:6007 New...
        type QPDE:6002 Proof
        ok
        expect window text contains 'cannot be written'
        check
    )");
}

TEST(Watermarks, ADamagedValueInTheStoreCostsNoWatermark)
{
    PaperJob job;
    // Confirming the watermark's own dialog stores it; cancelling the print dialog afterwards does
    // not undo that.
    job.run(kPanel + "choose QPDE:6007 New... \n type QPDE:6002 Proof \n ok \n expect QPDE:6007 items 10 \n cancel");
    const std::string made = job.home.read(kStore);
    for (const char* damage : kDamagedValues) {
        SCOPED_TRACE(damage);
        // Beside the watermarks, in their list and inside one.
        const std::string list = "<key>WatermarkListEntries</key>\n\t<array>";
        // Each round starts from the intact copy, so damage does not pile up. The places are found
        // by matching text, so the line break and tab in list must be just as the store is
        // written.
        job.home.write(kStore,
                       Inserted(Inserted(Inserted(made, "<dict>", "<key>damaged</key>"s + damage), list, damage),
                                "<string>Proof</string>", "<key>scale</key>"s + damage));
        job.run(kPanel + "expect QPDE:6007 items 10 \n choose QPDE:6007 Proof \n print");
        EXPECT_THAT(job.err(), HasSubstr("watermarks.plist: left out what could not be read: damaged (<"));
        EXPECT_EQ(job.printed("watermark.Watermark"), "Proof");
        // 4Proof is the count of 4 followed by the fourth entry: the damaged item in the list is
        // gone and has shifted nothing.
        EXPECT_EQ(Stored(job, "WatermarkListEntries") + Stored(job, "WatermarkListEntries/4"), "4Proof");
        EXPECT_EQ(Stored(job, "Proof/textString") + Stored(job, "Copy/textString"), "ProofCopy");
    }
}

TEST(Watermarks, AStoreCutShortIsKeptBesideTheNewOne)
{
    PaperJob job;
    job.run(kPanel + "choose QPDE:6007 New... \n type QPDE:6002 Proof \n ok \n cancel");
    const std::string cut = job.home.read(kStore).substr(0, 300);
    job.home.write(kStore, cut);
    job.run(kPanel + "choose QPDE:6007 New... \n type QPDE:6002 Again \n ok \n cancel");
    EXPECT_EQ(Stored(job, "Again/textString"), "Again");
    const std::string kept = "Application Support/Orvel/com.orvel.printing.watermarks.unreadable";
    EXPECT_EQ(job.home.read(kept), cut);
    EXPECT_THAT(job.err(), HasSubstr(job.home.path(kStore) + " could not be read ("));
    EXPECT_THAT(job.err(), HasSubstr("; it is kept as " + job.home.path(kept) + "\n"));
}

TEST(Watermarks, AStoreThatCannotBeReadIsReportedOnceThoughItIsReadOften)
{
    PaperJob job;
    job.home.write(kStore, "<plist><dict><key>Proof</key>");
    job.run(kPanel + "choose QPDE:6007 Draft \n choose QPDE:6007 Copy \n choose Qshl:16 JobNotes \n" + kPanel +
            "print");
    // MatchesRegex has to match the whole of the diagnostics, so these two lines are all that may
    // appear, however often the steps above read the store.
    EXPECT_THAT(job.err(),
                testing::MatchesRegex("CopyXMLData\\(\\)::CFPropertyListCreateFromXMLData\\(\\) error: [^\n]+\n"
                                      "[^\n]+ could not be read [^\n]+; it is kept as [^\n]+\n"));
    EXPECT_EQ(job.home.read("Application Support/Orvel/com.orvel.printing.watermarks.unreadable"),
              "<plist><dict><key>Proof</key>");
}

TEST(Watermarks, TheTicketsOwnStaysUnlessThePanelWasOpened)
{
    PaperJob job;
    job.home.write(kStore, "<plist><dict><key>broken");
    job.withTicket("<key>com.orvel.print.watermark.Watermark</key><string>DRAFT</string>");
    job.run(kPanel + "expect QPDE:6007 text Draft");
    EXPECT_THAT(job.err(), HasSubstr("CopyXMLData()"));

    // With the accounting pane up the panel is not opened, and the ticket's own spelling, DRAFT,
    // goes through untouched, where the panel showed Draft.
    job.withOptions({"--pane", "accounting"}).run("print");
    EXPECT_EQ(job.printed("watermark.Watermark"), "DRAFT");
    EXPECT_THAT(job.err(), Not(HasSubstr("CopyXMLData()")));
}
