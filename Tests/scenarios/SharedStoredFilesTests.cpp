/*
 * Runs two dialog drivers at the same time on one home folder and then reads the stored files, to
 * see that neither has overwritten what the other added. Each driver follows its own script, which
 * differs only in the letter put into the names it enters. The files are read after both programs
 * have ended, so they show the final state and not one between two writes.
 */
#include <gmock/gmock.h>

#include <future>

#include "driver/inspection/Expectations.h"
#include "support/Fixtures.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

using testing::IsSupersetOf;

namespace {

// Each adds papers, a form name and a watermark.
std::string WorkOf(const std::string& who)
{
    // For "A" this enters the papers A1 to A4, then the form name FormA and the watermark MarkA.
    // Each paper is confirmed on its own, which gives the two programs several occasions to
    // collide. The names must differ between the programs, or a lost entry could not be told from
    // a shared one.
    std::string steps = "choose QPDE:107 SetupStockLibrary \n";
    for (int paper = 1; paper <= 4; ++paper)
        steps += "click cmd:SnpN \n type QPDE:22060 " + who + std::to_string(paper) + " \n ok \n";
    return steps + "cancel \n choose Qshl:16 BookletWatermarkPanelTitle \n choose QPDE:6010 Setup... \n" +
           "type QPDE:2003 Form" + who + " \n ok \n choose QPDE:6007 New... \n type QPDE:6002 Mark" + who +
           " \n ok \n cancel";
}

std::vector<std::string> StringsAt(CFDictionaryRef file, const std::string& path)
{
    std::vector<std::string> values;
    // Indexes in such a path start at 1, and ValueAt answers "absent" past the end: with two
    // entries it reads 1 and 2 and stops at 3.
    for (int index = 1; ValueAt(file, path + "/" + std::to_string(index)) != "absent"; ++index)
        values.push_back(ValueAt(file, path + "/" + std::to_string(index)));
    return values;
}

// The papers are keyed by UUID, so the names come in no useful order and have to be compared
// without regard to it.
std::vector<std::string> PaperNames(CFDictionaryRef library)
{
    std::vector<std::string> names;
    const auto papers =
        CFCast<CFDictionaryRef>(CFDictionaryGetValue(library, "com.orvel.print.StockLibrary.StockList"));
    for (const auto& [uuid, entry] : CFDictionaryGetEntries(papers))
        names.push_back(ValueAt(entry, "Stock/CustomName"));
    return names;
}

TEST(SharedStoredFiles, TwoDialogsAtOnceKeepEachOthersWork)
{
    const TemporaryFolder home;
    const auto run = [&](const std::string& who) {
        return RunProgram({kDialogDriver, "--home", home.path(), home.write(who + ".steps", WorkOf(who))});
    };
    // The async policy gives each run its own thread. A deferred one would start only at get(),
    // and the programs would then run one after the other.
    auto first = std::async(std::launch::async, run, "A");
    auto second = std::async(std::launch::async, run, "B");
    for (auto* outcome : {&first, &second}) {
        const Outcome done = outcome->get();
        EXPECT_EQ(done.status, 0) << done.err;
    }

    const auto library = DictionaryFromFile(home.path("Preferences/com.orvel.print.stocklibrary"));
    EXPECT_THAT(PaperNames(library), testing::UnorderedElementsAre("A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4"));
    const auto histories = DictionaryFromFile(home.path("Preferences/com.orvel.print.inputhistory.plist"));
    EXPECT_THAT(StringsAt(histories, "existingForms"), testing::UnorderedElementsAre("FormA", "FormB"));
    const auto store = DictionaryFromFile(home.path("Application Support/Orvel/com.orvel.printing.watermarks.plist"));
    // The list may hold other watermarks too, so only the two new ones are asked for.
    EXPECT_THAT(StringsAt(store, "WatermarkListEntries"), IsSupersetOf({"MarkA", "MarkB"}));
    EXPECT_EQ(ValueAt(store, "MarkA/textString"), "MarkA");
    EXPECT_EQ(ValueAt(store, "MarkB/textString"), "MarkB");
}

}  // namespace
