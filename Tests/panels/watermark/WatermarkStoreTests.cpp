/*
 * Tests what becomes of stored watermarks when the list that names them is missing, has the wrong
 * form or is written by two dialogs. The first test damages the store and goes through the real
 * panel, once only looking and once adding a watermark, then reads the file back. The second calls
 * the store's functions directly, in the order in which two dialogs would.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "driver/inspection/Expectations.h"
#include "panels/watermark/WatermarkStore.h"
#include "platform/system/Files.h"
#include "support/Fixtures.h"
#include "support/PaperJob.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;

namespace {

constexpr char kStore[] = "Application Support/Orvel/com.orvel.printing.watermarks.plist";
// Where a store with an unusable list is put aside.
constexpr char kKept[] = "Application Support/Orvel/com.orvel.printing.watermarks.unreadable";
// Ends in a line break so that further steps can be appended.
const std::string kPanel = "choose Qshl:16 BookletWatermarkPanelTitle \n";

// The user's own Draft, which is no default.
constexpr char kRecords[] = R"(
    <key>Alpha</key><dict><key>textString</key><string>Alpha</string></dict>
    <key>Beta</key><dict><key>textString</key><string>Beta</string></dict>
    <key>Draft</key><dict><key>textString</key><string>Draft</string><key>fontSize</key><real>99</real></dict>)";

// A list of another form cannot be merged into, so the store is kept before a list takes its place.
TEST(WatermarkStore, ThatLostItsListKeepsItsWatermarksAndGetsNoDefaults)
{
    const struct {
        std::string list;
        bool kept;
    } cases[] = {{"", false},
                 {"<key>WatermarkListEntries</key><string>Alpha</string>", true},
                 {"<key>WatermarkListEntries</key><dict><key>a</key><string>Alpha</string></dict>", true}};
    for (const auto& [list, kept] : cases) {
        SCOPED_TRACE(list);
        PaperJob job;
        const std::string damaged = "<plist><dict>" + list + kRecords + "</dict></plist>";
        job.home.write(kStore, damaged);
        // The dash right after Draft shows that no defaults have joined the three.
        job.run(kPanel + R"(
            expect QPDE:6007 items/2/text Alpha
            expect QPDE:6007 items/3/text Beta
            expect QPDE:6007 items/4/text Draft
            expect QPDE:6007 items/5/text -
            cancel
        )");
        // Looking and cancelling must not write, so the file is the same byte for byte.
        EXPECT_EQ(job.home.read(kStore), damaged);

        job.run(kPanel + "choose QPDE:6007 New... \n type QPDE:6002 Gamma \n ok \n cancel");
        const auto store = DictionaryFromFile(job.home.path(kStore));
        // Adding one makes a new list of the three found and Gamma, which comes last as entries
        // count from 1.
        EXPECT_EQ(ValueAt(store, "WatermarkListEntries"), "4");
        EXPECT_EQ(ValueAt(store, "WatermarkListEntries/4"), "Gamma");
        EXPECT_EQ(ValueAt(store, "Draft/fontSize"), "99");
        EXPECT_EQ(std::filesystem::exists(job.home.path(kKept)), kept);
        if (kept) {
            EXPECT_EQ(job.home.read(kKept), damaged);
            EXPECT_THAT(job.err(), HasSubstr("it is kept as " + job.home.path(kKept)));
        }
    }
}

// Two dialogs open on a machine without watermarks: both make the defaults, and one adds its own meanwhile.
TEST(WatermarkStore, DefaultsMadeLateKeepWhatAnotherDialogStoredAndListed)
{
    const TemporaryFolder machine;
    // The folder is set for the whole program, so the last line of the test takes it back.
    SetFolder(FolderType::ApplicationSupport, machine.path());
    const auto text = [](const char* name, SInt32 size) {
        _WatermarkData record;
        record.textString = name;
        record.fontSize = size;
        return record;
    };
    const _WatermarkData defaults[] = {text("Draft", 72), text("Copy", 72)};

    ASSERT_FALSE(loadWatermarkList());
    ASSERT_TRUE(saveDefaultWatermarks(defaults));
    ASSERT_TRUE(addWatermark(text("Mine", 20)));
    // Replaces the Draft stored a moment ago instead of adding a second one.
    ASSERT_TRUE(addWatermark(text("Draft", 99), "Draft"));

    // The other found no list when it looked.
    ASSERT_TRUE(saveDefaultWatermarks(defaults));
    // The defaults come first and what else was listed follows, each name once. Draft keeps its
    // 99, as a default does not overwrite a stored record.
    EXPECT_EQ(loadWatermarkList(), (std::vector<std::string>{"Draft", "Copy", "Mine"}));
    EXPECT_EQ(loadWatermarkData("Draft")->fontSize, 99);
    SetFolder(FolderType::ApplicationSupport, {});
}

}  // namespace
