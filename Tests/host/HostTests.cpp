// The print dialog's command line and files.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "host/Installation.h"
#include "platform/printing/PMTicket.h"
#include "platform/system/Files.h"
#include "support/Scenario.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// What a user error has to look like: status 2, a single line on the error stream, and nothing on
// standard output, where a ticket might be expected.
void ExpectOneLineOfError(const Outcome& outcome, const std::string& text)
{
    EXPECT_EQ(outcome.status, 2) << text;
    EXPECT_THAT(outcome.err, HasSubstr(text));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    EXPECT_EQ(outcome.out, "");
}

TEST(Host, NamesWhatIsWrongInOneLine)
{
    const TemporaryFolder folder;
    // Serves in several roles below: as a PPD, as a ticket, and as a plain file where a folder is
    // needed.
    const std::string junk = folder.write("junk", "neither a PPD\nnor a property list\n");
    const std::string array = folder.write("array", "<plist version=\"1.0\"><array/></plist>");
    const std::string choices =
        folder.write("choices", "<plist version=\"1.0\"><dict><key>PPDChoices</key><true/></dict></plist>");
    const struct {
        std::vector<std::string> options;
        std::string text;
    } cases[] = {
        {{"--colour"}, "--colour: no such option"},
        {{"stray"}, "stray: not an option"},
        {{"--paper"}, "--paper: needs a value"},
        {{"--paper=a4"}, "--paper: \"a4\" is not one of na-letter, "},
        {{"--pane", "layout"}, "--pane: \"layout\""},
        {{"--system-version", "11"}, "--system-version: \"11\""},
        {{"--ppd", "/missing.ppd"}, "/missing.ppd: No such file"},
        {{"--ppd", junk}, junk + ": not a valid PPD"},
        {{"--settings", "/missing"}, "/missing: No such file"},
        {{"--settings", junk}, junk + ": not a property list"},
        {{"--settings", array}, array + ": not a ticket"},
        {{"--settings", choices}, "PPDChoices is no dictionary"},
        {{"--home", junk}, junk + "/Preferences: "},
        {{"--output", folder.path("missing/ticket")}, "missing/ticket: No such file or directory"},
        {{"--output", folder.path()}, folder.path() + ": Is a directory"},
        {{"--output", junk + "/ticket"}, "junk/ticket: Not a directory"},
        {{"--output", "/proc/version"}, "/proc/version: Its folder cannot take a new file"},
        {{"--printer", "nowhere"}, "--printer nowhere: no such queue"},
        {{"--printer", "a", "--ppd", junk}, "--printer: cannot be combined"},
        {{}, "no display"},
    };
    for (const auto& c : cases) {
        // The case's options follow the common --home, so in the case that gives its own the later
        // one has to win: the message names Preferences under the junk file, not under the folder.
        std::vector<std::string> command = {kPrintDialog, "--home", folder.path()};
        command.insert(command.end(), c.options.begin(), c.options.end());
        // Points CUPS at a socket path where nothing listens, so that the queues of the machine
        // running the tests play no part.
        ExpectOneLineOfError(RunProgram(command, {"CUPS_SERVER=" + folder.path("no-server")}), c.text);
    }
    // Here a display is named but no server answers, unlike the empty case above, where none is
    // named.
    ExpectOneLineOfError(RunProgram({kPrintDialog, "--home", folder.path()}, {"DISPLAY=:4321"}), "display");
    // The device can be opened but takes no data, so this error comes only with the writing, after
    // a real "print" step.
    ExpectOneLineOfError(Scenario().withOptions({"--output", "/dev/full"}).attempt("print"), "/dev/full: No space");
}

TEST(Host, RefusesWhatIsNoPlainFileAtOnce)
{
    const TemporaryFolder folder;
    const std::string pipe = folder.path("pipe");
    // Opening a pipe that has no writer would block, and /dev/zero would never end, so these files
    // have to be turned down before they are read. The time limit below catches a wait.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = folder.write("large", "");
    // One byte over the limit. The file is only stretched, not filled, so it costs next to no disk
    // space.
    std::filesystem::resize_file(large, kLargestUsualFile + 1);
    const std::pair<std::string, std::string> files[] = {
        {pipe, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder.path(), "Is a directory"},
        {large, "larger than any such file"},
    };
    for (const std::string option : {"--ppd", "--settings"}) {
        for (const auto& [file, reason] : files) {
            const auto start = std::chrono::steady_clock::now();
            ExpectOneLineOfError(RunProgram({kPrintDialog, "--home", folder.path(), option, file}),
                                 option + " " + file + ": " + reason);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << option << file;
        }
    }
}

TEST(Host, StoredFilesThatAreNoPlainFilesAreSetAsideAndNeverWaitedOn)
{
    // The flag tells the files that the steps store again from those that are at most looked at.
    const struct {
        std::string file;
        bool written;  // by the steps below
    } files[] = {
        {"Preferences/com.orvel.print.stocklibrary", true},
        {"Preferences/com.orvel.print.inputhistory.plist", true},
        {"Preferences/com.orvel.print.backgroundforms", false},
        {"Preferences/com.orvel.print.jobnotes.plist", false},
        {"Application Support/Orvel/com.orvel.printing.watermarks.plist", true},
        {"Application Support/Orvel/OrvelFeatures.plist", false},
    };
    // Two kinds of obstacle take the place of each stored file in turn: a pipe, which would block,
    // and a link to /dev/zero, which would not end.
    for (const bool pipes : {true, false}) {
        Scenario job;
        for (const auto& [file, written] : files) {
            const std::string path = job.home.path(file);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            ASSERT_EQ(pipes ? mkfifo(path.c_str(), 0600) : symlink("/dev/zero", path.c_str()), 0);
        }
        // The steps store a new stock, a typed text and a watermark, each into a file that could
        // not be read. The stock list must then hold only the new entry, and the alert must say
        // where the old file went. The job notes are merely shown.
        job.run(R"(
            choose QPDE:107 SetupStockLibrary
            click cmd:SnpN
            type QPDE:22060 Azure
            ok
            expect window text contains 'com.orvel.print.stocklibrary.unreadable.'
            answer OK
            expect QPDE:27100 rows 1
            cancel
            choose Qshl:16 BookletWatermarkPanelTitle
            choose QPDE:6010 Setup...
            type QPDE:2003 Logo
            ok
            choose QPDE:6007 New...
            type QPDE:6002 Proof
            ok
            choose Qshl:16 JobNotes
            print
        )");
        EXPECT_EQ(job.value("com.orvel.print.watermark.Watermark"), "Proof");
        for (const auto& [file, written] : files) {
            const std::string path = job.home.path(file);
            // Without ".plist" in the name rfind gives npos and substr keeps it whole:
            // "stocklibrary" becomes "stocklibrary.unreadable", and "inputhistory.plist" becomes
            // "inputhistory.unreadable".
            const std::string kept = job.home.path(file.substr(0, file.rfind(".plist")) + ".unreadable");
            // A file that was stored is now a regular one with the old thing kept beside it. One
            // that was not stored is still the pipe or link, with nothing set aside.
            EXPECT_EQ(std::filesystem::is_regular_file(path), written) << file;
            // Looks at the kept entry itself, not at what a link leads to.
            EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(kept)), written) << file;
            if (written) {
                EXPECT_THAT(job.err(),
                            HasSubstr(path + " could not be read (not a regular file); it is kept as " + kept));
            }
        }
    }
}

TEST(Host, LeavesOutAndNamesWhatItCannotReadOfATicketAndPrintsTheRest)
{
    // The damaged values sit next to sound ones. In UTC the first date falls at 04:59:59 on the
    // first day of the year 10000, one step past four digits, while 0001-01-01 at the other end is
    // kept. An integer of 3.5 is dropped too, but "nan" is a legal real.
    Scenario job;
    const std::string file = job.home.write("damaged", R"(<plist><dict>
        <key>made</key><date>9999-12-31T23:59:59-05:00</date><key>ratio</key><real>nan</real>
        <key>first</key><date>0001-01-01T00:00:00Z</date><key>count</key><integer>3.5</integer>
        <key>PPDChoices</key><dict><key>Toner</key><string>Dark</string></dict></dict></plist>)");
    job.withOptions({"--settings", file}).run("expect ticket PPDChoices/Toner Dark \n print");
    EXPECT_EQ(job.err(),
              "--settings " + file + ": left out what could not be read: made (<date>), count (<integer>)\n");
    EXPECT_EQ(job.value("ratio"), "nan");
    EXPECT_EQ(job.value("first"), "0001-01-01T00:00:00Z");
    // Both must be absent, hence the word twice.
    EXPECT_EQ(job.value("made") + job.value("count"), "absentabsent");
}

TEST(Host, ReadsTheTicketThatItWrites)
{
    Scenario job;
    job.withTicket(R"(<key>other</key><array><real>1.5</real></array>
                      <key>PPDChoices</key><dict><key>Toner</key><string>Dark</string></dict>)");
    job.run("print");
    EXPECT_EQ(job.value(kPMJobNameKey), "Untitled");

    // Feeds the printed ticket back in with a new job name. Its ampersand has to be escaped in the
    // XML and come back as one character, which the third round shows.
    job.withPrintedTicket().withOptions({"--job-name", "Minutes & notes"}).run("print");
    Scenario later;
    later.withTicket(job.ticket()).run("expect ticket PPDChoices/Toner Dark \n print");
    EXPECT_EQ(later.value(kPMJobNameKey), "Minutes & notes");
    // Positions in an array count from 1 here, so this is its only element.
    EXPECT_EQ(later.value("other/1"), "1.5");
}

TEST(Host, KeepsTheTicketFileToItsOwnerAndLeavesItAloneOnCancel)
{
    using std::filesystem::perms;
    Scenario job;
    const std::string file = job.home.write("ticket", "old");
    // The file must not be touched before the user prints, so after a cancel its old text is still
    // there.
    job.withOptions({"--output", file}).run("cancel");
    EXPECT_EQ(job.home.read("ticket"), "old");

    job.run("print");
    EXPECT_TRUE(DictionaryFromFile(file));
    // Exactly read and write for the owner, whatever mode the earlier file had.
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Host, WritesNoTicketThroughAnotherUsersLinkInAFolderOpenToAll)
{
    namespace fs = std::filesystem;
    Scenario job;
    const std::string theirs = job.home.write("theirs", "theirs");
    const std::string shared = job.home.path("shared");
    fs::create_directory(shared);
    // The mode of /tmp: anybody may add entries, but only their owners may remove them.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const std::string planted = shared + "/ticket";
    const std::string own = shared + "/own";
    fs::create_symlink(theirs, planted);
    fs::create_symlink(job.home.path("mine"), own);
    // Changes the owner of the link itself, where chown would follow it to the file. Any user
    // other than the current one will do, and -1 leaves the group as it is. Without the right to
    // do so there is nothing to test.
    if (lchown(planted.c_str(), geteuid() + 4242, -1) != 0)
        GTEST_SKIP() << "giving a link to another user needs root";

    // The steps do not print, so the refusal comes before any ticket is written.
    ExpectOneLineOfError(job.withOptions({"--output", planted}).attempt("show window"),
                         planted + ": Another user's link in a folder open to all, which is not followed");
    EXPECT_EQ(job.home.read("theirs"), "theirs");
    // The user's own link in the same folder is still followed, and the ticket arrives in the file
    // it names.
    job.withOptions({"--output", own}).run("print");
    EXPECT_TRUE(DictionaryFromFile(job.home.path("mine")));
}

TEST(Host, MakesItsFoldersUnderTheXDGHomesAndWritesToStandardOutput)
{
    const TemporaryFolder home;
    // An empty XDG_CONFIG_HOME counts as unset and falls back to .config under HOME, while the
    // data folder is taken as given. Without --output the ticket goes to standard output, after
    // the description that "show window" prints there, so the two are checked by part and by
    // ending.
    const Outcome outcome =
        RunProgram({kDialogDriver, home.write("steps", "show window \n key Return")},
                   {"HOME=" + home.path(), "XDG_CONFIG_HOME=", "XDG_DATA_HOME=" + home.path("data")});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr(R"("kind":"print")"));
    EXPECT_THAT(outcome.out, EndsWith("</plist>\n"));
    EXPECT_TRUE(std::filesystem::is_directory(home.path(".config/orvel-print-dialog")));
    EXPECT_TRUE(std::filesystem::is_directory(home.path("data/orvel-print-dialog")));
}

TEST(Host, AFailedStepIsNamedByItsLineAndPrintsNothing)
{
    Scenario job;
    const Outcome& outcome = job.attempt("# first\n\nclick none:1\nprint");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_THAT(outcome.err, HasSubstr("/steps:3: there is no none:1"));
    EXPECT_FALSE(job.ticket());
}

TEST(SamplePrinter, PassesCupstestppd)
{
    // CUPS's own checker exits with 0 for a conforming file and lists its findings on standard
    // output, which is why that is shown on failure.
    const Outcome outcome = RunProgram({"cupstestppd", SamplePrinterPath()});
    EXPECT_EQ(outcome.status, 0) << outcome.out;
}

}  // namespace
