// The print dialog with the real orvelfeatures bundle.

#include <dlfcn.h>

#include "host/PrintDialog.h"
#include "platform/system/Files.h"
#include "support/DialogTest.h"
#include "support/Scenario.h"

namespace {

// Arguments: the keys, then the command.
constexpr char kPressKeyInDialog[] = R"(
    keys=$1
    shift
    timeout 120 "$@" &
    timeout 120 xdotool search --sync --onlyvisible --name '^Print$' windowfocus --sync && xdotool key $keys
    wait $!
)";

// Python's own parser reads the ticket, so that a mistake shared by this program's writer and
// reader would not go unnoticed. A true value prints as "True".
constexpr char kReadWithPlistlib[] = R"(
import plistlib, sys
ticket = plistlib.load(open(sys.argv[1], "rb"))
print(ticket["com.orvel.print.ZUMTOptions"]["ZUMTOptionAll"],
      ticket["com.orvel.print.ControllerInformation.ControllerFamily"],
      ticket["com.orvel.print.ControllerInformation.ControllerVersion"],
      ticket["com.apple.print.JobInfo.PMJobName"])
)";

TEST(RealWindow, ReturnPrintsATicketThatPlistlibReadsAndEscapeOrReturnOnAFocusedCancelCancels)
{
    const TemporaryFolder home;
    // The second "sh" becomes $0 of the script, the keys $1 and the rest the command. The script
    // leaves $keys unquoted, so that several keys split into separate arguments, and its final
    // wait hands on the dialog's exit status.
    const auto press = [&](const std::string& key) {
        return RunProgram({"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1280x1024x24 -noreset", "sh", "-c",
                           kPressKeyInDialog, "sh", key, kPrintDialog, "--home", home.path(), "--job-name", "Minutes",
                           "--output", home.path("ticket")});
    };

    // Two steps back reach the Cancel button, where Return must press the focused button and not
    // the default one.
    for (const char* keys : {"Escape", "shift+Tab shift+Tab Return"}) {
        const Outcome cancelled = press(keys);
        EXPECT_EQ(cancelled.status, 1) << keys << '\n' << cancelled.err;
        EXPECT_EQ(home.read("ticket"), "") << keys;
    }

    const Outcome printed = press("Return");
    ASSERT_EQ(printed.status, 0) << printed.err;
    const Outcome read = RunProgram({"python3", "-c", kReadWithPlistlib, home.path("ticket")});
    EXPECT_EQ(read.out, "True Kavrix 6.0 Minutes\n") << read.err;
}

TEST(Features, AnotherMakersPrinterGetsTheMessageAndNoPane)
{
    // Only the manufacturer's line differs from the sample, so the lost pane is due to that alone.
    // Printing goes on without the extension's entries.
    Scenario job;
    job.withPPD(PPDVariant().replacing("*Manufacturer: \"Orvel\"", "*Manufacturer: \"Other\""));
    job.run("check \n print");
    EXPECT_EQ(job.err(), "Initialize()::GetTicketFromSession() failed.\n");
    EXPECT_EQ(job.value("com.orvel.print.ZUMTOptions"), "absent");
    EXPECT_THAT(job.attempt("pane features").err, testing::HasSubstr("there is no pane \"features\""));
}

TEST(Features, TheTourPrints)
{
    Scenario job;
    job.run(ReadFile(ORVEL_SOURCE_DIR "/Tests/scenarios/tour.steps").value());
    EXPECT_TRUE(job.ticket());
}

bool IsLoaded(const KnownExtension& extension)
{
    // The library is named after the bundle up to its first dot: "orvelfeatures.plugin" holds
    // "orvelfeatures".
    const std::string name(extension.bundle.substr(0, extension.bundle.find('.')));
    // RTLD_NOLOAD finds the library only if it is already in the process. A handle found this way
    // still counts as a reference, so it is closed again, or the question itself would keep the
    // code loaded.
    void* code = dlopen((BundlePath(extension) + "/Contents/Linux/" + name).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    return code && dlclose(code) == 0;
}

// First with the code staying loaded, as when an application holds the bundle, and then loaded afresh.
TEST(Features, SeveralDialogsInOneProcessAndUnloading)
{
    const TemporaryFolder home;
    const Options options{.output = home.path("ticket"), .home = home.path()};
    const Application application(Application::Screen::Offscreen);
    const KnownExtension& features = kKnownExtensions[0];
    // One whole dialog with a job of its own. The reason is read only when the expectation fails,
    // so an empty failure is not dereferenced.
    const auto printOnce = [&] {
        const PrintJob job(options);
        const auto failure = DriveWindows("pane features \n click cmd:help \n expect help index.htm \n print", {},
                                          [&] { EXPECT_EQ(RunPrintDialog(job, options), kExitPrinted); });
        EXPECT_FALSE(failure) << failure->reason;
        EXPECT_EQ(ValueAt(DictionaryFromFile(options.output), "com.orvel.print.ZUMTOptions/ZUMTOptionAll"), "true");
    };

    // This reference outlasts the first two dialogs, so the second one meets code whose static
    // state the first has used.
    auto held = Adopt(CFBundleCreate(BundlePath(features)));
    printOnce();
    EXPECT_TRUE(IsLoaded(features));
    printOnce();
    // Dropping the last reference must unload the code; the third dialog then loads it again and
    // has to leave nothing behind either.
    held = nullptr;
    EXPECT_FALSE(IsLoaded(features));
    printOnce();
    EXPECT_FALSE(IsLoaded(features));
}

}  // namespace
