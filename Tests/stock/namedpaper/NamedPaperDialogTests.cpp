/*
 * Opens the library dialog over three prepared papers, drives it with scripts and compares the
 * result code, the chosen Stock and the stored preferences. The fixture opens and fills the shared
 * library before each test and closes it afterwards; run() passes its stock and result to the
 * dialog, which fills them in. Several tests first store settings or supply printer papers, to see
 * what opening, searching and leaving the dialog makes of them. The last one covers the small
 * dialog for a custom name.
 */
#include <sys/stat.h>

#include "driver/inspection/Expectations.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/system/Files.h"
#include "services/Preferences.h"
#include "stock/library/Papers.h"
#include "stock/library/StockLibraries.h"
#include "stock/library/StockLibraryKeys.h"
#include "stock/namedpaper/NamedPaperDialogs.h"
#include "support/FeatureDialogTest.h"

using testing::ElementsAre;

namespace {

class NamedPaperDialog : public FeatureDialogTest {
protected:
    NamedPaperDialog()
    {
        // Comes first because the papers below are added through the shared list. Azure is fully
        // supported, Board has the unsupported weight 300, and Cab has a grain, an attribute the
        // menus do not offer.
        OpenStockLibrary();
        for (const Stock& paper : {Paper("Azure", {{&Stock::setColor, kStockColorBlue}, {&Stock::setWeight, 120}}),
                                   Paper("Board", {{&Stock::setWeight, 300}, {&Stock::setColor, kStockColorGray}}),
                                   Paper("Cab", {{&Stock::setGrain, kGrainLong}, {&Stock::setWeight, 75}})})
            _stockLibraryList->add(StockLibrary(paper));
    }

    ~NamedPaperDialog() override { CloseStockLibrary(); }

    // The default argument is evaluated where run is called, and passing it on lets Drive refer to
    // the test's own line.
    void run(std::string_view steps, std::source_location caller = std::source_location::current())
    {
        Drive(
            steps, [&] { RunModalStockLibraryDialog(bundle, kJobContextJob, stock, &result); }, caller);
    }

    // Reads the preferences anew on each call, so it sees what the dialog stored. A path that
    // leads nowhere gives "absent".
    static std::string Stored(const std::string& path) { return ValueAt(CopyUserPreferences(kStockLibraryFile), path); }

    Stock stock;
    SInt16 result = 0;
};

TEST_F(NamedPaperDialog, TheButtonsFollowTheSelection)
{
    // Row 2 is Board, whose unsupported weight rules out both editing and OK. Cab in row 3 can be
    // chosen but not edited, and with two rows only new and delete remain.
    const struct {
        const char* rows;
        std::string_view enabled;
    } cases[] = {
        {"1", "SnpN SnpC SnpE SnpD ok  "},
        {"2", "SnpN SnpC SnpD"},
        {"3", "SnpN SnpC SnpD ok  "},
        {"1 3", "SnpN SnpD"},
        {"", "SnpN"},
    };
    std::string steps = "check\n";
    for (const auto& c : cases) {
        steps += std::string("select QPDE:27100 ") + c.rows + "\n";
        // Commands have four characters, so OK is written with two trailing spaces. The table
        // needs them too, or the search below would miss it.
        for (const std::string command : {"SnpN", "SnpC", "SnpE", "SnpD", "ok  "})
            steps += "expect 'cmd:" + command + "' enabled " +
                     (c.enabled.find(command) != c.enabled.npos ? "true\n" : "false\n");
    }
    run(steps + "click cmd:Qhlp \n expect help db_named_paper_d.htm \n cancel");
    EXPECT_EQ(result, kDialogCancel);
}

TEST_F(NamedPaperDialog, PapersAreSortedFoundAndChosen)
{
    // By weight Cab comes first with 75, before 120 and 300. The search goes by beginnings: "a"
    // leaves one row although Board and Cab contain the letter too.
    run(R"(
        sort QPDE:27100 cmd:WeIg
        expect QPDE:27100 rows/1/2 Cab
        type QPDE:27102 b
        expect QPDE:27106 text '0 Selected/2 Items'
        clear QPDE:27102
        expect QPDE:27100 rows 3
        type QPDE:27102 a
        select QPDE:27100 1
        expect QPDE:27106 text '1 Selected/1 Items'
        key Return
    )");
    EXPECT_EQ(result, kDialogOK);
    EXPECT_EQ(stock.customName(), "Azure");
    // The selected row is remembered by the UUID of its paper, not by its position.
    EXPECT_EQ(Stored(std::string(StockLibraryKey::kSelectedRow.name)), _stockLibraryList->findMatch(stock));
}

TEST_F(NamedPaperDialog, ADoubleClickTakesWhatIsSupportedOfAnyPaper)
{
    run("doubleclick QPDE:27100 2");
    EXPECT_EQ(result, kDialogOK);
    // Row 2 has OK disabled, yet a double click takes it. The weight 300 and the name are dropped,
    // and the gray remains.
    EXPECT_EQ(stock, Paper("", {{&Stock::setColor, kStockColorGray}}));
}

TEST_F(NamedPaperDialog, DeletingNeedsNoOK)
{
    run(R"(
        select QPDE:27100 1 3
        click cmd:SnpD
        expect QPDE:27106 text '0 Selected/1 Items'
        expect cmd:SnpD enabled false
        cancel
    )");
    // The dialog was cancelled, but a fresh list finds only Board: the deletion had already been
    // stored.
    EXPECT_THAT(NamesIn(StockLibraryList()), ElementsAre("Board"));
}

TEST_F(NamedPaperDialog, PreferencesSwitchColumnsAtOnceAndAreKept)
{
    // Cancelling the preferences leaves 13 columns. With one switched off and confirmed there are
    // 12, and the color moves from column 4 to column 3.
    run(R"(
        click cmd:SnpP
        check
        click QPDE:27105
        cancel
        expect QPDE:27100 columns 13
        click cmd:SnpP
        click QPDE:27104
        click cmd:Qfun
        ok
        expect QPDE:27100 columns 12
        expect QPDE:27100 rows/1/3 Blue
        cancel
    )");
    const std::string switches = std::string(StockLibraryKey::kPreferences.name);
    EXPECT_EQ(Stored(switches), "15");
    // Two of the fifteen switches are off: one for the hidden column and one for Qadn, which gave
    // way when Qfun was clicked.
    for (int position = 1; position <= 15; ++position)
        EXPECT_EQ(Stored(switches + "/" + std::to_string(position)),
                  position == 1 || position == 13 ? "false" : "true");
    // Switching columns moved none of the others.
    EXPECT_EQ(Stored(std::string(StockLibraryKey::kColumnWidths.name)), "absent");

    // A second opening reads the switches back. With the column on again, the color returns to
    // column 4.
    run(R"(
        expect QPDE:27100 columns 12
        click cmd:SnpP
        expect cmd:Qfun value 1
        expect cmd:Qadn value 0
        click QPDE:27104
        ok
        expect QPDE:27100 rows/1/4 Blue
    )");
}

TEST_F(NamedPaperDialog, AColumnThatComesBackHasRoomForItsTitle)
{
    // Takes a column away and brings it back in two separately confirmed rounds, so its width has
    // to be worked out afresh.
    const std::string switchFinishOffAndOn =
        "click cmd:SnpP \n click QPDE:27111 \n ok \n"
        "click cmd:SnpP \n click QPDE:27111 \n ok \n check \n";
    run(switchFinishOffAndOn + "cancel");
    EXPECT_EQ(Stored(std::string(StockLibraryKey::kColumnWidths.name) + std::string("/UnCt")), "150");

    // Here all the columns fit, but only just.
    run("resize 1470 452 \n" + switchFinishOffAndOn + "cancel");
}

TEST_F(NamedPaperDialog, OlderAndOddSettingsAreUnderstood)
{
    // The short array speaks for QPDE:27105 first, which comes out as 0. The string behind it is
    // no boolean, so QPDE:27106 stays at 1. One width is far too large and one is not a number.
    const auto stored = DictionaryFromXML(R"(
        <key>switches</key><array><false/><string>no</string></array>
        <key>widths</key><dict>
            <key>NaMe</key><integer>222</integer><key>CoLr</key><integer>2147483647</integer><key>TyPe</key><true/>
        </dict>)");
    WriteUserPreference(kStockLibraryFile, StockLibraryKey::kPreferences, DictionaryView(stored).value("switches"));
    WriteUserPreference(kStockLibraryFile, StockLibraryKey::kColumnWidths, DictionaryView(stored).value("widths"));
    // With no current list set, the dialog has to fall back to My Paper List.
    currentStockLibraryList = nullptr;
    run(R"(
        expect QPDE:27101 text 'My Paper List'
        expect QPDE:27100 columns 12
        click cmd:SnpP
        expect QPDE:27105 value 0
        expect QPDE:27106 value 1
        expect cmd:Qadn value 1
    )");
    const std::string widths = std::string(StockLibraryKey::kColumnWidths.name);
    EXPECT_EQ(Stored(widths + "/NaMe"), "222");
    // Shown as the widest a column may be, and left as it is, since no column was moved.
    EXPECT_EQ(Stored(widths + "/CoLr"), "2147483647");
}

TEST_F(NamedPaperDialog, ADialogThatMovesNoColumnKeepsTheWidthsThatAnotherStored)
{
    // The width the dialog finds on opening. Storing it again on leaving would overwrite the 177
    // that arrives in the meantime.
    Dictionary widths;
    widths.set("NaMe", 222);
    ASSERT_TRUE(WriteUserPreference(kStockLibraryFile, StockLibraryKey::kColumnWidths, widths));
    // A mark of an earlier job, which the opening clears: then another dialog stores its widths.
    const auto papers = _stockLibraryList->stockList();
    const auto azure =
        std::ranges::find(papers, "Azure", [](const StockLibrary& each) { return each.stock().customName(); });
    ASSERT_NE(azure, papers.end());
    // Gives the opening something to clear and so to write, which is the signal the shell loop
    // waits for.
    ASSERT_TRUE(_stockLibraryList->setInUse(azure->uuid()));
    Dictionary theirWidths;
    theirWidths.set("NaMe", 177);
    const auto read = CopyUserPreferences(kStockLibraryFile);
    // A copy of all the preferences in which only the widths differ, so that swapping the files
    // keeps the papers.
    Dictionary theirs = Dictionary::CopyOf(read);
    theirs.set(StockLibraryKey::kColumnWidths, theirWidths);
    const std::string file = FindFolder(FolderType::Preferences) + "/" + kStockLibraryFile;
    // Prepared in the same folder, so the later mv is a plain rename.
    ASSERT_FALSE(ReplaceFile(file + ".theirs", CFPropertyListCreateXMLData(theirs.get())));
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    // Replacing the file gives it a new inode. The loop waits until the number differs from the
    // one noted here and then moves the other dialog's file into place.
    const std::string whenOpened = "f='" + file + "'; i=" + std::to_string(before.st_ino) +
                                   "; "
                                   "while [ \"$(stat -c %i \"$f\")\" = \"$i\" ]; do sleep 0.02; done; "
                                   "mv \"$f.theirs\" \"$f\"";
    // The ampersand puts the loop in the background; otherwise this call would wait for a change
    // that the dialog has yet to make.
    ASSERT_EQ(std::system(("(" + whenOpened + ") &").c_str()), 0);

    // The wait gives the loop, which looks every 0.02 seconds, time to swap the files before the
    // dialog is left.
    run(R"(
        expect QPDE:27100 rows 3
        wait 500
        cancel
    )");
    EXPECT_EQ(Stored(std::string(StockLibraryKey::kColumnWidths.name) + "/NaMe"), "177");
}

TEST_F(NamedPaperDialog, WithUniqueNamesEachNamesakeFromThePrinterIsAskedAbout)
{
    // A namesake of Azure in other letters and with another weight, so a replacement can be told
    // from the paper that was there.
    const Stock azure = Paper("AZURE", {{&Stock::setWeight, 60}});
    SetPrinterStocks(std::array{azure, Paper("BOARD"), Paper("Draft")});
    // There is no task to report here; the search brings the rows.
    run(R"(
        click cmd:SnpP
        click cmd:Qfun
        ok
        choose QPDE:27101 cmd:Qppl
        expect QPDE:27111 visible false
        clear QPDE:27102
        expect cmd:Napl enabled false
        doubleclick QPDE:27100 1
        select QPDE:27100 1 2 3
        click cmd:Napl
        expect window text contains AZURE
        answer Replace
        expect window text contains BOARD
        answer Cancel
        check
        cancel
    )");
    // AZURE was replaced and Board kept after Cancel. Draft has no namesake and came in without a
    // question.
    EXPECT_THAT(NamesIn(StockLibraryList()), testing::UnorderedElementsAre("AZURE", "Board", "Cab", "Draft"));
    EXPECT_TRUE(_stockLibraryList->findMatch(azure));

    // The next opening shows the user's own list again and not the printer's.
    run(R"(
        expect QPDE:27101 text 'My Paper List'
        expect QPDE:27100 rows 4
    )");
}

TEST_F(NamedPaperDialog, TheListTakesWhatTheWindowGains)
{
    // Grows the window and then shrinks it again, with a check after each step.
    run("resize 1500 600 \n check \n resize 860 452 \n check");
}

TEST_F(NamedPaperDialog, ACustomNameMustNotBeEmpty)
{
    std::string name;
    // Typing x and deleting it covers a field that becomes empty, besides one that starts out so.
    Drive(R"(
        check
        expect QPDE:27021 enabled false
        type QPDE:27020 x
        key Backspace
        expect QPDE:27021 enabled false
        type QPDE:27020 'House stock'
        ok
    )",
          [&] { RunModalStockLibraryCustomNameDialog(bundle, &name, &result); });
    EXPECT_EQ(name, "House stock");
}

}  // namespace
