// What the print dialog calls and when, seen by two probes that stand in for the bundles.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "host/Installation.h"
#include "platform/foundation/Format.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;

namespace {

// Both %@ take the extension's name. The factory's identifier has to be the same in
// CFPlugInFactories, which maps it to the function, and in CFPlugInTypes, which offers it for the
// plug-in type.
constexpr char kInfo[] = R"(<plist version="1.0"><dict>
    <key>CFBundleIdentifier</key><string>test.%@</string>
    <key>CFBundleExecutable</key><string>%@</string>
    <key>CFPlugInFactories</key>
    <dict><key>6B1E2D0A-52C4-4F0E-9A57-0C7D3E81B9F2</key><string>ProbeFactory</string></dict>
    <key>CFPlugInTypes</key>
    <dict>
        <key>BDB091F4-E57F-11D3-B5CC-0050E4603277</key>
        <array><string>6B1E2D0A-52C4-4F0E-9A57-0C7D3E81B9F2</string></array>
    </dict>
</dict></plist>)";

// Each test gets an installation of its own in a temporary folder, which it may damage freely: the
// driver under bin, the bundles under plugins.
class CallOrder : public testing::Test {
protected:
    CallOrder()
    {
        install(kDialogDriver, "bin/dialog-driver");
        // The folder is named after the bundle but the executable after the extension, and both
        // get a copy of the same probe library.
        for (const auto& [name, bundle] : kKnownExtensions) {
            prefix.write(Format("plugins/%@/Contents/Info.plist", bundle), Format(kInfo, name, name));
            install(ORVEL_BINARY_DIR "/lib/libprobe.so", Format("plugins/%@/Contents/Linux/%@", bundle, name));
        }
    }

    void install(const std::string& file, const std::string& name)
    {
        std::filesystem::create_directories(std::filesystem::path(prefix.path(name)).parent_path());
        std::filesystem::copy_file(file, prefix.path(name));
    }

    // Gives the probes' calls as one comma-separated line. The old ticket goes first, so that
    // printed() speaks of this run alone.
    Outcome run(const std::string& steps, const std::string& failing = {}, const std::string& pane = "features")
    {
        std::filesystem::remove(prefix.path("ticket"));
        Outcome outcome =
            RunProgram({prefix.path("bin/dialog-driver"), "--ppd", SamplePrinterPath(), "--home", prefix.path(),
                        "--output", prefix.path("ticket"), "--pane", pane, prefix.write("steps", steps)},
                       {"PROBE_FAILS=" + failing});
        std::ranges::replace(outcome.out, '\n', ',');
        return outcome;
    }

    bool printed() const { return !prefix.read("ticket").empty(); }

    const TemporaryFolder prefix;
};

TEST_F(CallOrder, PairsOpenWithCloseAndTerminatesEachOnce)
{
    const std::string start = "features Prologue,accounting Prologue,features Initialize,accounting Initialize,";
    const std::string end = "features Terminate,accounting Terminate,";
    // The first case changes panes, so the old pane is synced and closed before the new one opens.
    // A refused Print keeps the dialog up, and the pane then closes without a Sync. An extension
    // that fails in Initialize is terminated at once and the other still prints; one that fails in
    // Prologue is terminated without having been initialized.
    const struct {
        std::string steps, failing, pane, calls;
        bool prints;
    } cases[] = {
        {"pane features \n pane accounting \n check \n print", "", "features",
         start + "features Open,features Sync,features Close,accounting Open,accounting Print,features Print," +
             "features Sync,accounting Sync,accounting Close," + end,
         true},
        {"key Escape", "", "accounting", start + "accounting Open,accounting Close," + end, false},
        {"print \n expect window kind print", "accounting Print", "features",
         start + "features Open,accounting Print,features Close," + end, false},
        {"expect host:1 items 1 \n print", "features Initialize", "accounting",
         "features Prologue,accounting Prologue,features Initialize,features Terminate,accounting Initialize,"
         "accounting Open,accounting Print,accounting Sync,accounting Close,accounting Terminate,",
         true},
        {"expect host:1 items 1", "accounting Prologue", "features",
         "features Prologue,accounting Prologue,accounting Terminate,features Initialize,features Open,"
         "features Close,features Terminate,",
         false},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(c.steps, c.failing, c.pane);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.calls);
        EXPECT_EQ(printed(), c.prints) << c.steps;
    }
}

TEST_F(CallOrder, PrintsNothingWhenAnExtensionCannotStoreItsSettings)
{
    // Unlike a refused Print, which returns to the dialog with status 0 above, a failing Sync ends
    // the run as an error.
    const Outcome outcome = run("print", "accounting Sync");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.err, HasSubstr("accounting.plugin: cannot store its settings"));
    EXPECT_FALSE(printed());
}

TEST_F(CallOrder, AMissingBundleIsAbsentAndABrokenOneAnError)
{
    std::filesystem::remove_all(prefix.path("plugins/accounting.plugin"));
    // One item is left in the pane popup and the run succeeds; only asking for the absent pane by
    // name is an error.
    EXPECT_EQ(run("expect host:1 items 1").status, 0);
    EXPECT_THAT(run("", "", "accounting").err, HasSubstr("--pane: there is no accounting pane"));

    // The bundle is still there but its library cannot be loaded. No step is needed to bring that
    // out, so the steps stay empty.
    prefix.write("plugins/orvelfeatures.plugin/Contents/Linux/features", "not code");
    const Outcome outcome = run("");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.err, HasSubstr("orvelfeatures.plugin: "));
}

}  // namespace
