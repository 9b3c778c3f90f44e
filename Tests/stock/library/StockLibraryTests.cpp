/*
 * Exercises the library of named papers and the list of papers used last, which share one
 * preference file. The fixture points the preferences folder at a temporary one; the tests then
 * change a list and read the outcome from that list, from a second one or from the raw property
 * list. They pin down that library changes reach the file at once, that lists open side by side
 * keep each other's papers, and that a damaged file is read as far as possible and kept aside
 * before it is replaced.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "driver/inspection/Expectations.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/system/Files.h"
#include "services/Preferences.h"
#include "stock/library/Papers.h"
#include "stock/library/StockLibraryKeys.h"
#include "stock/library/StockLibraryOrderList.h"
#include "support/Fixtures.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class StockLibraryFile : public testing::Test {
protected:
    // The folder member is declared below but already exists when this body runs. Lists must be
    // created after this point to find the temporary file.
    StockLibraryFile() { SetFolder(FolderType::Preferences, folder.path()); }

    const TemporaryFolder folder;
};

TEST(StockLibraryEntry, IsMarkedAndFixedWhereTheMenusCannotOfferItsPaper)
{
    // Each row sets one attribute and gives the status expected after reading the entry back.
    // Weight 253 is still supported, 254 and 51 are not. A smooth finish or long grain gets the
    // milder verdict about attributes, while a semi-rough finish counts as an unsupported value.
    const struct {
        void (Stock::*set)(SInt32);
        SInt32 value;
        SInt32 status;
    } cases[] = {
        {&Stock::setWeight, 253, kStockStatusInUse},
        {&Stock::setWeight, 254, kStockStatusUnsupportedValues},
        {&Stock::setWeight, 51, kStockStatusUnsupportedValues},
        {&Stock::setType, kStockTypeEnvelope, kStockStatusUnsupportedValues},
        {&Stock::setType, kStockTypeBond, kStockStatusUnsupportedValues},
        {&Stock::setType, kStockTypeTabStock, kStockStatusUnsupportedValues},
        {&Stock::setType, kStockTypeOther, kStockStatusUnsupportedValues},
        {&Stock::setType, kStockTypeRecycled, kStockStatusInUse},
        {&Stock::setColor, 14, kStockStatusUnsupportedValues},
        {&Stock::setPunched, 3, kStockStatusUnsupportedValues},
        {&Stock::setFinish, kFinishSemiRough, kStockStatusUnsupportedValues},
        {&Stock::setGrain, 3, kStockStatusUnsupportedValues},
        {&Stock::setFinish, kFinishSmooth, kStockStatusUnsupportedAttributes},
        {&Stock::setGrain, kGrainLong, kStockStatusUnsupportedAttributes},
    };
    for (const auto& c : cases) {
        // Gives the index of the failing row. It works because c refers to the array element
        // itself; a copy would have an unrelated address.
        SCOPED_TRACE(&c - cases);
        Stock stock = Paper("Named", {{c.set, c.value}});
        StockLibrary entry(stock);
        // Marked as in use before it is stored: a supported paper brings this mark back, while for
        // the others the verdict replaces it.
        entry.setStatus(kStockStatusInUse);
        EXPECT_EQ(StockLibrary(entry.asTicket()).status(), c.status);

        validateAndFixStockEntry(stock);
        // Unsupported values reduce the paper to a default Stock. Papers with merely unsupported
        // attributes pass unchanged.
        EXPECT_EQ(stock, c.status == kStockStatusUnsupportedValues ? Stock() : entry.stock());
    }
}

TEST_F(StockLibraryFile, HoldsEveryChangeAtOnceBesideTheOtherKeys)
{
    // A foreign key is put in first, to show that storing the papers leaves the rest of the file
    // alone.
    WriteUserPreference(kStockLibraryFile, StockLibraryKey::kSelectedRow, "kept");
    StockLibraryList list;
    const std::string uuid = *list.add(StockLibrary(Paper("Cream", {{&Stock::setWeight, 90}})));
    // Added and removed again, so the count of stored papers below has to be 1.
    list.remove(*list.add(StockLibrary(Paper("Gone"))));
    list.setInUse(uuid);

    // Reads the raw file while the list still exists, so nothing may be put off until its
    // destruction.
    const auto file = DictionaryFromFile(folder.path("com.orvel.print.stocklibrary"));
    const std::string entry = "com.orvel.print.StockLibrary.StockList/" + uuid;
    EXPECT_EQ(ValueAt(file, "com.orvel.print.StockLibrary.SelectedRow"), "kept");
    EXPECT_EQ(ValueAt(file, "com.orvel.print.StockLibrary.StockList"), "1");
    EXPECT_EQ(ValueAt(file, entry + "/EntryStatus"), "1");
    EXPECT_EQ(ValueAt(file, entry + "/Stock/Weight"), "90");
    EXPECT_EQ(ValueAt(file, entry + "/com.orvel.print.StockLibrary.UUID"), uuid);
    EXPECT_EQ(ValueAt(file, entry + "/com.orvel.print.StockLibrary.NameKey"), "Cream");

    list.clearStatus();
    EXPECT_EQ(StockLibraryList().entry(uuid)->status(), kStockStatusNone);
}

TEST_F(StockLibraryFile, ReplacingKeepsTheEntryButNotTheOldPapersVerdict)
{
    StockLibraryList list;
    // Weight 300 earns the entry an unsupported status, which the replacement has to lift.
    const std::string uuid = *list.add(StockLibrary(Paper("Cream", {{&Stock::setWeight, 300}})));
    // The name is compared without regard to case, but as a whole: a mere beginning is no
    // duplicate.
    EXPECT_TRUE(list.isDuplicate("CREAM"));
    EXPECT_FALSE(list.isDuplicate("Crea"));

    const Stock lighter = Paper("CREAM", {{&Stock::setWeight, 90}});
    list.replace(StockLibrary(lighter));
    // Without a namesake there is nothing to replace, and no entry is added either.
    list.replace(StockLibrary(Paper("Other")));
    EXPECT_THAT(NamesIn(list), ElementsAre("CREAM"));
    EXPECT_EQ(list.findMatch(lighter), uuid);
    // The entry keeps its UUID and its own name in the old spelling, while the paper inside now
    // says CREAM.
    EXPECT_EQ(list.entry(uuid)->name(), "Cream");
    EXPECT_EQ(list.entry(uuid)->status(), kStockStatusNone);
}

TEST_F(StockLibraryFile, TwoPrintDialogsKeepEachOthersPapersAndThePrintersStayOut)
{
    {
        // All four open on an empty library. Locals are destroyed in reverse order, so idle goes
        // last and would wipe out both papers if it stored its empty state then. The list created
        // with true is the printer's, whose papers must not reach the file.
        StockLibraryList idle, first, second, printer(true);
        first.add(StockLibrary(Paper("First")));
        second.add(StockLibrary(Paper("Second")));
        printer.add(StockLibrary(Paper("Printer's")));
    }
    EXPECT_THAT(NamesIn(StockLibraryList()), UnorderedElementsAre("First", "Second"));
}

TEST_F(StockLibraryFile, WithoutAFolderTheListLivesInMemory)
{
    // Overrides the fixture's folder with none. The second add must not lose the first paper,
    // although no file can supply it.
    SetFolder(FolderType::Preferences, "");
    StockLibraryList list;
    list.add(StockLibrary(Paper("First")));
    list.add(StockLibrary(Paper("Second")));
    EXPECT_THAT(NamesIn(list), UnorderedElementsAre("First", "Second"));
}

TEST_F(StockLibraryFile, ADamagedOneGivesWhatCanBeRead)
{
    const std::string start = "<plist><dict><key>com.orvel.print.StockLibrary.StockList</key>";
    // The first file breaks off and the second holds an array in place of a dictionary, so both
    // give no papers. In the third, A is skipped as a string, B stays as an unnamed paper because
    // its Stock is no dictionary, and C keeps its name in spite of a weight no integer can hold.
    const struct {
        std::string file;
        std::vector<std::string> names;
    } cases[] = {
        {start + "<dict><key>A</key>", {}},
        {start + "<array/></dict></plist>", {}},
        {start + R"(<dict>
            <key>A</key><string>no entry</string>
            <key>B</key><dict><key>Stock</key><true/><key>EntryStatus</key><string>1</string></dict>
            <key>C</key><dict><key>Stock</key><dict>
                <key>CustomName</key><string>Sound</string><key>Weight</key><real>1e99</real>
            </dict></dict>
         </dict></dict></plist>)",
         {"", "Sound"}},
    };
    for (const auto& c : cases) {
        folder.write(kStockLibraryFile, c.file);
        StockLibraryList list;
        // A change of status also has to cope with the damaged entries and leave their names as
        // they were read.
        list.clearStatus();
        EXPECT_EQ(NamesIn(list), c.names) << c.file;
    }
}

TEST_F(StockLibraryFile, TheOrderListKeepsTheLast25WithoutRepeats)
{
    {
        StockLibraryOrderList order;
        // New papers go to the front, so the 26th pushes out "1" and leaves 26 down to 2. Using
        // "24" again moves it to the front, and removing "25" leaves 24 entries that start with
        // 24, 26, 23 and end with 2.
        for (int paper = 1; paper <= 26; ++paper)
            order.updateOrderList(std::to_string(paper));
        order.updateOrderList("24");
        order.remove("25");
    }
    const std::vector<std::string> stored = StockLibraryOrderList().stockOrderList();
    ASSERT_EQ(stored.size(), 24u);
    EXPECT_THAT(std::span(stored).first(3), ElementsAre("24", "26", "23"));
    EXPECT_EQ(stored.back(), "2");
}

}  // namespace

namespace {

TEST_F(StockLibraryFile, APaperThatAnotherDialogAddedStaysAndAChangeThatIsNotStoredIsUndone)
{
    const std::string file = folder.path(kStockLibraryFile);
    StockLibraryList list;
    Dictionary papers;
    // Written after the list was created, so "Theirs" can appear in it only if the next change
    // reads the file again.
    papers.set("THEIRS", StockLibrary(Paper("Theirs")).asTicket());
    Dictionary theirs;
    theirs.set(StockLibraryKey::kStockList, papers);
    // ReplaceFile returns something true on failure, hence the assertion for false.
    ASSERT_FALSE(ReplaceFile(file, CFPropertyListCreateXMLData(theirs.get())));

    EXPECT_TRUE(list.add(StockLibrary(Paper("Mine"))));
    EXPECT_THAT(NamesIn(list), UnorderedElementsAre("Mine", "Theirs"));
    EXPECT_THAT(NamesIn(StockLibraryList()), UnorderedElementsAre("Mine", "Theirs"));

    std::filesystem::remove(file);
    // A directory under the file's name makes storing fail. The add then returns nothing and takes
    // its paper out of the list again.
    std::filesystem::create_directory(file);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(list.add(StockLibrary(Paper("Lost"))));
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(NamesIn(list), UnorderedElementsAre("Mine", "Theirs"));
}

TEST_F(StockLibraryFile, AChangeToALibraryDamagedMeanwhileKeepsThePapersThatTheListShows)
{
    const std::string file = folder.path(kStockLibraryFile);
    StockLibraryList list;
    for (const char* name : {"One", "Two", "Three"})
        ASSERT_TRUE(list.add(StockLibrary(Paper(name))));
    // Looked up before the damage, so the later removal shows that UUIDs stay valid through it.
    const std::string gone = *list.findMatch(Paper("Two"));

    // Another program leaves the file unreadable.
    ASSERT_FALSE(ReplaceFile(file, "<plist><dict><key>damaged"));
    testing::internal::CaptureStderr();
    // The file offers nothing to merge, so the papers in memory are written again together with
    // the new one, and the damaged text moves aside.
    EXPECT_TRUE(list.add(StockLibrary(Paper("Four"))));
    EXPECT_EQ(list.keptFile(), file + ".unreadable");
    EXPECT_TRUE(list.remove(gone));
    // Refers to the latest change alone: the removal found a readable file and had nothing to
    // keep. The copy from before is still there, as the next check shows.
    EXPECT_EQ(list.keptFile(), "");
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(folder.read(std::string(kStockLibraryFile) + ".unreadable"), "<plist><dict><key>damaged");
    EXPECT_THAT(NamesIn(list), UnorderedElementsAre("One", "Three", "Four"));
    EXPECT_THAT(NamesIn(StockLibraryList()), UnorderedElementsAre("One", "Three", "Four"));
}

TEST_F(StockLibraryFile, AListOfAnotherFormIsKeptBeforeAPaperTakesItsPlace)
{
    // Well-formed XML, but with an array where papers are looked up by UUID. It counts as damaged
    // and is saved whole before the first change.
    const std::string damaged =
        "<plist><dict><key>com.orvel.print.StockLibrary.StockList</key>"
        "<array><dict><key>Stock</key><dict/></dict></array></dict></plist>";
    folder.write(kStockLibraryFile, damaged);
    StockLibraryList list;
    EXPECT_THAT(NamesIn(list), testing::IsEmpty());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(list.add(StockLibrary(Paper("New"))));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("(com.orvel.print.StockLibrary.StockList holds no dictionary); it is kept as " +
                                   folder.path("com.orvel.print.stocklibrary.unreadable")));
    EXPECT_EQ(folder.read("com.orvel.print.stocklibrary.unreadable"), damaged);
    EXPECT_THAT(NamesIn(StockLibraryList()), ElementsAre("New"));
}

TEST_F(StockLibraryFile, TheOrderListKeepsWhatAnotherDialogUsedMeanwhile)
{
    WriteUserPreference(kStockLibraryFile, StockLibraryKey::kStockMenuList,
                        CreateArrayOfStrings(std::vector<std::string>{"a", "b"}));
    {
        StockLibraryOrderList order;
        // Changes the stored order behind the open list. Had remove worked on the a and b loaded
        // earlier, "theirs" would be lost.
        WriteUserPreference(kStockLibraryFile, StockLibraryKey::kStockMenuList,
                            CreateArrayOfStrings(std::vector<std::string>{"theirs", "a", "b"}));
        order.remove("b");
        EXPECT_THAT(order.stockOrderList(), ElementsAre("theirs", "a"));
    }
    EXPECT_THAT(StockLibraryOrderList().stockOrderList(), ElementsAre("theirs", "a"));
}

}  // namespace
