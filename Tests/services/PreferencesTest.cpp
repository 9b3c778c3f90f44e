/*
 * Checks how property list files of the user and of the machine are read, changed and replaced, on
 * real files in two temporary folders. Many tests put a file into some state behind the services'
 * back, call them, and compare the answer, the disk and the text on standard error. The services
 * go on with what they read before, so the order of reads and writes inside a test matters. The
 * tests from StoredFileSharing on add other writers, by replacing the file directly, by holding
 * its lock or by forking processes.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "driver/inspection/Expectations.h"
#include "platform/system/FileLock.h"
#include "platform/system/Files.h"
#include "services/Preferences.h"
#include "support/Fixtures.h"
#include "support/TemporaryFolder.h"

using namespace std::string_literals;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Holds the same single entry as the fixture's `oneKey`, so a file written from this text can be
// compared with that dictionary.
constexpr char kOneKey[] = "<plist><dict><key>kept</key><true/></dict></plist>";
// Nothing at all, a text that breaks off, and a well-formed property list whose root is an array
// where a dictionary is wanted.
constexpr const char* kUnusable[] = {"", "<plist><dict>", "<plist><array/></plist>"};

// GoogleTest builds a new fixture object for every test, so the folders are set anew each time and
// a test may point them elsewhere without setting them back.
class Preferences : public testing::Test {
protected:
    Preferences()
    {
        SetFolder(FolderType::Preferences, user.path());
        SetFolder(FolderType::ApplicationSupport, machine.path());
    }

    const TemporaryFolder user;
    const TemporaryFolder machine;
    const Ref<CFDictionaryRef> oneKey = DictionaryFromXML("<key>kept</key><true/>");
};

TEST_F(Preferences, WritingOneKeyKeepsTheOthers)
{
    EXPECT_TRUE(WriteUserPreferences("file", oneKey));
    EXPECT_TRUE(WriteUserPreference("file", "new", 7));
    const auto both = DictionaryFromXML("<key>kept</key><true/><key>new</key><integer>7</integer>");
    // The disk and the service are compared separately, since what the service answers may come
    // from what it remembers.
    EXPECT_TRUE(CFEqual(DictionaryFromFile(user.path("file")), both));
    EXPECT_TRUE(CFEqual(CopyUserPreferences("file"), both));
}

TEST_F(Preferences, AnUnusableUserFileReadsAsEmptyAndIsKeptBeforeItIsReplaced)
{
    CaptureStderr();
    // A missing file in a folder that exists gives an empty dictionary, not null. Null is the
    // answer when the folder itself is missing.
    EXPECT_TRUE(CFEqual(CopyUserPreferences("missing"), DictionaryFromXML("")));
    // A file with nothing but a line break has nothing worth keeping, so it is replaced without a
    // message and without an .unreadable copy.
    user.write("empty.plist", "\n");
    EXPECT_TRUE(WriteUserPreference("empty.plist", "kept", true));
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(user.path("empty.unreadable")));

    // Each distinct damage is kept beside the earlier ones, which stay as they were.
    const struct {
        // The fourth row repeats the damage of the first and expects the first name again: a copy
        // with the same contents is already there, so no file-4 is made. The names drop the
        // extension, so file.plist gives file.unreadable, then file-2 and file-3.
        std::string contents, kept;
    } damages[] = {
        {"<plist><dict>", "file.unreadable"},
        {"<plist><array/></plist>", "file-2.unreadable"},
        {"neither", "file-3.unreadable"},
        {"<plist><dict>", "file.unreadable"},
    };
    // In the first round nothing was read before, so the damaged file reads as empty. Each round
    // ends with a good file read whole, so later damage reads as {kept: true}.
    bool hasReadItWhole = false;
    for (const auto& [contents, kept] : damages) {
        const std::string file = user.write("file.plist", contents);
        // Once this dialog has read it whole, it goes on with what it read.
        EXPECT_TRUE(CFEqual(CopyUserPreferences("file.plist"), hasReadItWhole ? oneKey : DictionaryFromXML("")))
            << contents;
        hasReadItWhole = true;
        CaptureStderr();
        EXPECT_TRUE(WriteUserPreference("file.plist", "kept", true));
        // The first write has replaced the damaged file with a good one, so this one finds nothing
        // to keep and adds no message.
        EXPECT_TRUE(WriteUserPreference("file.plist", "kept", true));
        // The pattern has to match all that was captured, and no part of it but the last character
        // can be a line break, so a second message fails the test.
        EXPECT_THAT(
            GetCapturedStderr(),
            testing::MatchesRegex(file + " could not be read \\([^\n]+\\); it is kept as " + user.path(kept) + "\n"));
        EXPECT_TRUE(CFEqual(CopyUserPreferences("file.plist"), oneKey)) << contents;
        EXPECT_EQ(user.read(kept), contents);
    }
    // Later rounds have neither overwritten the first copy nor taken a fourth name.
    EXPECT_EQ(user.read("file.unreadable"), "<plist><dict>");
    EXPECT_FALSE(std::filesystem::exists(user.path("file-4.unreadable")));
}

TEST_F(Preferences, ADamagedValueCostsOnlyItselfAndIsNamedOnce)
{
    // Two values are damaged: 3.5 is no integer, and the date carries the offset -05:00. The real
    // `nan` can be read and has to survive.
    const std::string file = user.write("file", R"(<plist><dict><key>kept</key><true/>
        <key>papers</key><array><string>A</string><integer>3.5</integer><string>B</string></array>
        <key>made</key><date>9999-12-31T23:59:59-05:00</date><key>ratio</key><real>nan</real></dict></plist>)");
    CaptureStderr();
    // A damaged array element is taken out and its neighbours close up, so [A, 3.5, B] becomes [A,
    // B]. A damaged dictionary value takes its key with it.
    const auto expected = DictionaryFromXML(
        "<key>kept</key><true/><key>papers</key><array><string>A</string><string>B</string></array>"
        "<key>ratio</key><real>nan</real>");
    EXPECT_TRUE(CFEqual(CopyUserPreferences("file"), expected));
    EXPECT_TRUE(CFEqual(CopyUserPreferences("file"), expected));
    // Two reads give one message. Places are named by key and by index from zero, so 3.5 is
    // papers/1, followed by the element's tag.
    EXPECT_EQ(GetCapturedStderr(), file + ": left out what could not be read: papers/1 (<integer>), made (<date>)\n");

    // What was left out is the user's too: the file is kept before the first write over it, and only then.
    const std::string damaged = user.read("file");
    // The file still holds the damaged values here, since reading does not change it. The first
    // write keeps it and the second finds a file that is whole, hence one message for two writes.
    CaptureStderr();
    EXPECT_TRUE(WriteUserPreference("file", "new", 1));
    EXPECT_TRUE(WriteUserPreference("file", "new", 2));
    EXPECT_EQ(GetCapturedStderr(), file +
                                       " was not read whole (it holds values that could not be read); it is kept as " +
                                       user.path("file.unreadable") + "\n");
    EXPECT_EQ(user.read("file.unreadable"), damaged);
    // Changes `expected` in place to what the two writes leave, with 2 as the last value of `new`.
    // This has to come after the reads above, which were compared with its earlier state.
    CFDictionarySetValue(const_cast<CFMutableDictionaryRef>(expected.get()), "new",
                         Adopt(CFNumberCreateWithInteger(2)));
    EXPECT_TRUE(CFEqual(DictionaryFromFile(file), expected));
}

TEST_F(Preferences, AValueOfAnotherKindIsKeptBeforeAnOwnersValueTakesItsPlace)
{
    const std::string damaged =
        "<plist><dict><key>switches</key><dict><key>a</key><true/></dict>"
        "<key>count</key><integer>1</integer></dict></plist>";
    const std::string file = user.write("file", damaged);
    CaptureStderr();
    // A number in place of a number loses nothing that the caller could not have known of, so
    // there is neither a message nor a copy.
    EXPECT_TRUE(WriteUserPreference("file", "count", 2));
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(user.path("file.unreadable")));

    // Taken after the write of `count`, so it holds 2 there. The copy has to match the file as it
    // was just before the write that replaces the dictionary `switches` with an array, not as the
    // test first wrote it.
    const std::string before = user.read("file");
    CaptureStderr();
    EXPECT_TRUE(WriteUserPreference("file", "switches", CreateArrayOfStrings(std::vector<std::string>{"on"})));
    EXPECT_EQ(GetCapturedStderr(), file +
                                       " was not read whole (switches holds a value of another kind); it is kept as " +
                                       user.path("file.unreadable") + "\n");
    EXPECT_EQ(user.read("file.unreadable"), before);
}

TEST_F(Preferences, WhatIsNoPlainFileReadsAsAbsentAtOnceAndIsKept)
{
    // Puts at `path` something that must not be read like a usual file: 0 is a pipe, where a plain
    // open waits for a writer, 1 a link to a device that has no end, 2 a file one byte over the
    // size limit.
    const auto make = [&](const std::string& path, int kind) {
        if (kind == 0)
            return mkfifo(path.c_str(), 0600) == 0;
        if (kind == 1)
            return symlink("/dev/zero", path.c_str()) == 0;
        // Resizing gives the file its length without writing that many bytes. It is made in the
        // machine's folder and then moved, and rename() works only within one file system, so both
        // temporary folders have to be on the same one.
        std::filesystem::resize_file(machine.write("large", ""), kLargestUsualFile + 1);
        return rename(machine.path("large").c_str(), path.c_str()) == 0;
    };
    // file.unreadable is left over from the round before, yet the message below has to give that
    // name again and no numbered one.
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        for (const std::string& path : {user.path("file.plist"), machine.path("Orvel/store.plist")})
            std::filesystem::remove(path);
        // As a dialog that saw them go, and so goes on with nothing of what it read before.
        CopyUserPreferences("file.plist");
        CopyXMLData("store.plist");
        ASSERT_TRUE(make(user.path("file.plist"), kind));
        // Asking for the URL makes the Orvel folder, which has to be there before anything can be
        // put into it.
        ASSERT_TRUE(CopyPreferenceFileURL("store.plist"));
        ASSERT_TRUE(make(machine.path("Orvel/store.plist"), kind));

        const auto start = std::chrono::steady_clock::now();
        CaptureStderr();
        EXPECT_TRUE(CFEqual(CopyUserPreferences("file.plist"), DictionaryFromXML("")));
        EXPECT_FALSE(CopyXMLData("store.plist"));
        EXPECT_TRUE(WriteUserPreference("file.plist", "kept", true));
        // The null stands for the earlier value: the caller knew of no entry `kept` when it made
        // the change.
        const StoredChange kept{"kept", nullptr, Retained(CFBooleanGet(true))};
        // The answer is an error, so false means success, and the read of store.plist further down
        // finds the key.
        EXPECT_FALSE(ChangeStoredFile(machine.path("Orvel/store.plist"), {&kept, 1}));
        // The limit covers all four calls on both files. Waiting at the pipe or reading the device
        // to its end would go past it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // Exactly two lines are allowed, first the one on the user's file and then the one on the
        // machine's.
        EXPECT_THAT(GetCapturedStderr(),
                    testing::MatchesRegex("[^\n]*file.plist could not be read \\([a-z ]+\\); it is kept as [^\n]*"
                                          "/file.unreadable\n[^\n]*store.plist[^\n]*\n"));
        EXPECT_TRUE(CFEqual(CopyUserPreferences("file.plist"), oneKey));
        EXPECT_TRUE(CFEqual(CopyXMLData("store.plist"), oneKey));
        // symlink_status() looks at the entry itself, so a kept link counts as what it is and is
        // not followed.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(user.path("file.unreadable"))));
    }
}

TEST_F(Preferences, WhatAnEarlierKeepingSetAsideGivesWayAndIsNotWrittenThrough)
{
    const std::string file = user.path("file.plist");
    const std::string kept = user.path("file.unreadable");
    // Too large to be read, so that the link to it is set aside.
    const std::string elsewhere = machine.write("elsewhere", "");
    std::filesystem::resize_file(elsewhere, kLargestUsualFile + 1);
    // An ASSERT returns from the function it stands in and so needs one that returns void, hence
    // the type.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] { ASSERT_EQ(symlink(elsewhere.c_str(), file.c_str()), 0); },
    };
    for (size_t kind = 0; kind < std::size(makers); ++kind) {
        SCOPED_TRACE(kind);
        for (const std::string& path : {file, kept})
            std::filesystem::remove(path);
        // The pipe or link is first set aside under the name file.unreadable. Then a damaged file
        // needs that same name, and the test checks that the old entry is replaced and not opened
        // for writing.
        makers[kind]();
        CaptureStderr();
        EXPECT_TRUE(WriteUserPreference("file.plist", "kept", true));
        ASSERT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(kept)));
        // Were the pipe written to, this would wait without a reader.
        const int reader = open(kept.c_str(), O_RDONLY | O_NONBLOCK);

        user.write("file.plist", "<plist><dict>");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(WriteUserPreference("file.plist", "kept", true));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // The text does not matter here, but the capture has to end before the next round starts
        // another, as GoogleTest allows one at a time.
        GetCapturedStderr();
        close(reader);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(kept)));
        // The damaged text is now in a regular file of its own. Had it gone through the link,
        // `elsewhere` would have changed its size.
        EXPECT_EQ(user.read("file.unreadable"), "<plist><dict>");
        EXPECT_EQ(std::filesystem::file_size(elsewhere), kLargestUsualFile + 1);
    }
}

// Root reads any file. With another user's rights for files, this thread reads only what that user may.
class FilesAsAnotherUser {
public:
    // The folder is opened to everyone while this thread still has root's rights, as the other
    // user could not change its mode afterwards. Without root nothing is done, because mode 0
    // already shuts out the file's own user.
    explicit FilesAsAnotherUser(const std::string& folder) : asRoot(geteuid() == 0)
    {
        if (asRoot) {
            std::filesystem::permissions(folder, std::filesystem::perms::all);
            setfsuid(kNobody);
        }
    }
    ~FilesAsAnotherUser()
    {
        if (asRoot)
            setfsuid(0);
    }

private:
    static constexpr uid_t kNobody = 65534;
    // Decided once, so the destructor takes back just what the constructor did.
    const bool asRoot;
};

TEST_F(Preferences, AFileThatCannotBeOpenedIsKeptBeforeItIsReplaced)
{
    // A link to itself cannot be opened by anyone, root included, and the file with mode 0 is
    // refused for want of rights. Both exist, so neither may be taken for a missing file.
    const std::string loop = user.path("loop.plist");
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    const std::string others = user.write("others.plist", kOneKey);
    ASSERT_EQ(chmod(others.c_str(), 0), 0);

    for (const std::string name : {"loop", "others"}) {
        SCOPED_TRACE(name);
        CaptureStderr();
        {
            // Lives for the two calls only, so the checks after the block run with the test's own
            // rights again.
            const FilesAsAnotherUser nobody(user.path());
            EXPECT_TRUE(CFEqual(CopyUserPreferences(name + ".plist"), DictionaryFromXML("")));
            EXPECT_TRUE(WriteUserPreference(name + ".plist", "new", 1));
        }
        EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex(user.path(name + ".plist") +
                                                               " could not be read \\([^\n]+\\); it is kept as " +
                                                               user.path(name + ".unreadable") + "\n"));
        // Nothing could be read from the old file, so the new one holds the written key alone, and
        // the entry `kept` of others.plist survives in the copy.
        EXPECT_TRUE(CFEqual(DictionaryFromFile(user.path(name + ".plist")),
                            DictionaryFromXML("<key>new</key><integer>1</integer>")));
    }
    EXPECT_EQ(user.read("others.unreadable"), kOneKey);
    // The link was moved as a link: it still names loop.plist, where the new file now stands.
    EXPECT_EQ(std::filesystem::read_symlink(user.path("loop.unreadable")), loop);
}

TEST_F(Preferences, WhatCannotBeStoredLeavesTheFileWhole)
{
    user.write("file", kOneKey);
    // A URL is no property list type, so it cannot be put into the file. This and the null
    // dictionary have to fail before the file is touched, which is then compared byte for byte.
    EXPECT_FALSE(WriteUserPreference("file", "new", Adopt(CFURLCreateWithString("ipp://printer"))));
    EXPECT_FALSE(WriteUserPreferences("file", nullptr));
    EXPECT_EQ(user.read("file"), kOneKey);
}

TEST_F(Preferences, AFailedWriteIsReported)
{
    // Makes `folder` a directory with something in it, so no file can take its place and the write
    // ends in EISDIR.
    user.write("folder/file", "");
    CaptureStderr();
    EXPECT_FALSE(WriteUserPreferences("folder", oneKey));
    EXPECT_EQ(GetCapturedStderr(), "WriteUserPreferences() failed (" + std::to_string(EISDIR) + ")\n");
}

TEST_F(Preferences, OnlyWithoutAUserFolderDoesTheMachinesFileStandIn)
{
    // The machine's file has a fixed name, whichever file the caller asks for. While the user's
    // folder exists, a missing file in it reads as empty and this one is not consulted.
    machine.write("Orvel/OrvelFeatures.plist", kOneKey);
    EXPECT_TRUE(CFEqual(CopyUserOrMachinePreferences("file"), DictionaryFromXML("")));

    SetFolder(FolderType::Preferences, user.path("missing"));
    EXPECT_TRUE(CFEqual(CopyUserOrMachinePreferences("file"), oneKey));
    // With the folder gone the user's preferences read as null, and both ways of writing fail
    // without making the folder.
    EXPECT_FALSE(CopyUserPreferences("file"));
    EXPECT_FALSE(WriteUserPreferences("file", oneKey));
    EXPECT_FALSE(WriteUserPreference("file", "key", 1));
    EXPECT_FALSE(std::filesystem::exists(user.path("missing")));
}

TEST_F(Preferences, OurMachineFolderIsMadeButNotItsParent)
{
    const auto url = CopyPreferenceFileURL("file");
    EXPECT_EQ(CFURLGetFileSystemPath(url), machine.path("Orvel/file"));
    // ReplaceFile() answers an error, so false means that the file was written, which also shows
    // that the Orvel folder is there.
    EXPECT_FALSE(ReplaceFile(CFURLGetFileSystemPath(url), kOneKey));
    EXPECT_TRUE(CFEqual(CreatePropertiesFromXMLFile(url), oneKey));

    // Here the folder above Orvel is missing. It is not made, and there is no URL.
    SetFolder(FolderType::ApplicationSupport, machine.path("missing"));
    EXPECT_FALSE(CopyPreferenceFileURL("file"));

    user.write("Orvel", "a file in the folder's place");
    SetFolder(FolderType::ApplicationSupport, user.path());
    EXPECT_FALSE(CopyPreferenceFileURL("file"));
}

TEST_F(Preferences, OnlyAnUnusableMachineFileGivesAMessage)
{
    CaptureStderr();
    // A missing file is a usual state and stays silent. Each of the unusable contents, the empty
    // file among them, gives one line instead.
    EXPECT_FALSE(CopyXMLData("file"));
    EXPECT_EQ(GetCapturedStderr(), "");

    for (const char* contents : kUnusable) {
        machine.write("Orvel/file", contents);
        CaptureStderr();
        EXPECT_FALSE(CopyXMLData("file")) << contents;
        EXPECT_THAT(GetCapturedStderr(),
                    testing::MatchesRegex("CopyXMLData\\(\\)::CFPropertyListCreateFromXMLData\\(\\) error: [^\n]+\n"));
    }
}

}  // namespace

namespace {

// The writes below go straight to the file, so the services learn of them no sooner than they look
// at the disk again.
class StoredFileSharing : public Preferences {
protected:
    // As another print dialog would, behind this one's back.
    void writeAsAnotherDialog(const std::string& entries) const
    {
        ASSERT_FALSE(ReplaceFile(user.path("file"), "<plist><dict>" + entries + "</dict></plist>"));
    }
};

TEST_F(StoredFileSharing, AWriteKeepsWhatAnotherDialogStoredSinceThisOneRead)
{
    // This dialog reads both=1, then another stores both=2 and theirs=2. Writing both=3 and mine=3
    // has to replace those two values and leave theirs=2, although this dialog has not read that
    // key.
    writeAsAnotherDialog("<key>mine</key><integer>1</integer><key>both</key><integer>1</integer>");
    const auto read = CopyUserPreferences("file");
    writeAsAnotherDialog(
        "<key>mine</key><integer>1</integer><key>both</key><integer>2</integer><key>theirs</key><integer>2</integer>");

    EXPECT_TRUE(WriteUserPreference("file", "both", 3));
    EXPECT_TRUE(WriteUserPreference("file", "mine", 3));
    EXPECT_TRUE(CFEqual(DictionaryFromFile(user.path("file")),
                        DictionaryFromXML("<key>mine</key><integer>3</integer><key>both</key><integer>3</integer>"
                                          "<key>theirs</key><integer>2</integer>")));
}

TEST_F(StoredFileSharing, AnotherDialogsChangeToOneEntryIsReadWithoutReadingTheRestAgain)
{
    // Gives the stored object itself and no copy, so that two reads can be compared by address.
    const auto paper = [](CFDictionaryRef file, const char* name) {
        return CFDictionaryGetValue(CFCast<CFDictionaryRef>(CFDictionaryGetValue(file, "papers")), name);
    };
    const auto papers = [](const char* second) {
        return "<key>papers</key><dict><key>a</key><dict><key>w</key><integer>80</integer></dict><key>b</key><string>"s +
               second + "</string></dict>";
    };
    writeAsAnotherDialog(papers("B"));
    const auto first = CopyUserPreferences("file");
    writeAsAnotherDialog(papers("B2"));
    const auto second = CopyUserPreferences("file");
    // Equal addresses mean that the unchanged entry was taken over from the first read. `first` is
    // still alive, so its address cannot have been given to a new object.
    EXPECT_EQ(paper(second, "a"), paper(first, "a"));
    EXPECT_TRUE(CFEqual(paper(second, "b"), Adopt(CFStringCreate("B2"))));

    // Also when this dialog has written the file since.
    EXPECT_TRUE(WriteUserPreference("file", "mine", 1));
    writeAsAnotherDialog(papers("B3") + "<key>mine</key><integer>1</integer>");
    const auto third = CopyUserPreferences("file");
    EXPECT_EQ(paper(third, "a"), paper(first, "a"));
    EXPECT_TRUE(CFEqual(paper(third, "b"), Adopt(CFStringCreate("B3"))));
}

TEST_F(StoredFileSharing, NothingIsWrittenWhenNothingChanges)
{
    writeAsAnotherDialog("<key>kept</key><true/>");
    const auto before = std::filesystem::last_write_time(user.path("file"));
    // The first change goes from false to true where the file already says true. The second adds
    // an empty list under a key the file lacks, which is nothing to store.
    const StoredChange unchanged[] = {
        {"kept", Retained(CFBooleanGet(false)), Retained(CFBooleanGet(true))},  // the disk holds it already
        {"list", nullptr, CreateArrayOfStrings(std::vector<std::string>{}), MergeUnit::List},
    };
    EXPECT_TRUE(ChangeUserPreferences("file", unchanged));
    EXPECT_TRUE(WriteUserPreferences("file", oneKey));
    // An equal file time shows that the file was not even replaced by one with the same contents.
    EXPECT_EQ(std::filesystem::last_write_time(user.path("file")), before);
}

// Runs `hold` in a process of its own once it holds the lock on `file`, and answers when it does.
pid_t HoldLockInAnotherProcess(const std::string& file, const std::function<void()>& hold)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        // The child leaves by _exit(), which runs no destructors: the lock goes with the process,
        // and the fixture's objects that fork() copied are not torn down a second time.
        const FileLock lock(file);
        const char held = lock.isHeld() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        hold();
        _exit(0);
    }
    // Stays 'n' if nothing can be read, so a child that failed to get the lock and one that could
    // not report both give -1.
    char held = 'n';
    const bool told = read(ready[0], &held, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    return told && held == 'y' ? child : -1;
}

// Waits for the child and collects it, so it can be asked once for each child. A signal or an exit
// code other than 0 counts as failure.
bool Ended(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(StoredFileSharing, AWriterWaitsForALiveHolderAndWritesSoonAfterItsRelease)
{
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    // Longer than the half second that a waiter once gave up after, and not on one of its old steps.
    constexpr auto kHeld = 1150ms;
    const std::string file = user.path("file");
    int released[2];
    ASSERT_EQ(pipe(released), 0);
    const pid_t holder = HoldLockInAnotherProcess(file, [&] {
        std::this_thread::sleep_for(kHeld);
        // The steady clock of Linux runs alike in all processes of a machine, so the parent can
        // compare this time with its own.
        const auto now = Clock::now().time_since_epoch().count();
        if (write(released[1], &now, sizeof now) != sizeof now)
            _exit(1);
    });
    ASSERT_GT(holder, 0);

    const auto start = Clock::now();
    EXPECT_TRUE(WriteUserPreference("file", "value", 1));
    const auto written = Clock::now();
    Clock::rep release = 0;
    ASSERT_EQ(read(released[0], &release, sizeof release), ssize_t{sizeof release});
    close(released[0]);
    close(released[1]);
    // The holder began its 1150 ms before `start` was taken, so the wait seen here may be a little
    // shorter, down to 1100 ms.
    EXPECT_GE(written - start, kHeld - 50ms);
    // The holder's process still has to end before the kernel lets go.
    EXPECT_LT(written - Clock::time_point(Clock::duration(release)), 40ms);
    EXPECT_EQ(ValueAt(DictionaryFromFile(file), "value"), "1");
    EXPECT_TRUE(Ended(holder));
}

TEST_F(StoredFileSharing, AHolderThatHangsIsNeverWrittenBeside)
{
    const std::string file = user.path("file");
    writeAsAnotherDialog("<key>value</key><integer>1</integer>");
    // Held in this same process by another object, the lock still has to keep the write out.
    const FileLock hung(file);
    ASSERT_TRUE(hung.isHeld());

    const auto start = std::chrono::steady_clock::now();
    CaptureStderr();
    EXPECT_FALSE(WriteUserPreference("file", "value", 2));
    EXPECT_THAT(GetCapturedStderr(), testing::HasSubstr("its lock cannot be had"));
    const auto waited = std::chrono::steady_clock::now() - start;
    // The writer waits out its whole patience, then gives up with a message and leaves the value 1
    // as it was.
    EXPECT_GE(waited, FileLock::kPatience);
    EXPECT_LT(waited, FileLock::kPatience + std::chrono::milliseconds(500));
    EXPECT_EQ(ValueAt(DictionaryFromFile(file), "value"), "1");
}

TEST_F(StoredFileSharing, TheLockOfAProcessThatEndedIsFreeAtOnceAndItsFileStays)
{
    const std::string file = user.path("file");
    const pid_t holder = HoldLockInAnotherProcess(file, [] {});
    ASSERT_GT(holder, 0);
    // The holder has to be gone before the clock starts, or its exit would count as waiting.
    ASSERT_TRUE(Ended(holder));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(WriteUserPreference("file", "value", 2));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    // The lock file outlives its holder. If it were deleted, one writer could wait on the deleted
    // file while another locks a new one.
    EXPECT_TRUE(std::filesystem::is_regular_file(FileLock::PathFor(file)));
}

TEST_F(StoredFileSharing, TheFoldersLockAndTheFilesExcludeEachOther)
{
    using namespace std::chrono_literals;
    const std::string file = user.path("file");
    const int folder = open(user.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    {
        // As a writer that could not open the lock file holds it.
        ASSERT_EQ(flock(folder, LOCK_EX | LOCK_NB), 0);
        // The folder's lock is held through `folder`, so this one runs into its limit of 100 ms
        // and reports a timeout.
        const FileLock waiting(file, 100ms);
        EXPECT_FALSE(waiting.isHeld());
        EXPECT_EQ(waiting.error(), std::errc::timed_out);
        flock(folder, LOCK_UN);
    }
    {
        const FileLock held(file);
        ASSERT_TRUE(held.isHeld());
        EXPECT_NE(flock(folder, LOCK_EX | LOCK_NB), 0);
    }
    close(folder);

    // Where a folder stands in the lock file's place, every writer takes the folder, and at once.
    std::filesystem::remove(FileLock::PathFor(file));
    // The folder is not empty, so it cannot be cleared away like an empty one to make room for a
    // lock file.
    std::filesystem::create_directories(FileLock::PathFor(file) + "/in the way");
    const auto start = std::chrono::steady_clock::now();
    const FileLock first(file);
    ASSERT_TRUE(first.isHeld());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
    const FileLock second(file, 100ms);
    EXPECT_FALSE(second.isHeld());
}

TEST_F(StoredFileSharing, TwoProcessesAddingToALargeListLoseNothing)
{
    // The size makes each round of reading and writing long enough for the two processes to get in
    // each other's way. In the end 1500 + 2 * 20 = 1540 entries have to be there.
    constexpr int kStored = 1500;
    constexpr int kAddedByEach = 20;
    std::string entries;
    for (int each = 0; each < kStored; ++each)
        entries += "<key>p" + std::to_string(each) + "</key><dict><key>Stock</key><string>plain</string></dict>";
    writeAsAnotherDialog("<key>papers</key><dict>" + entries + "</dict>");

    const auto add = [](const std::string& prefix) {
        for (int each = 0; each < kAddedByEach; ++each) {
            const Dictionary read(CopyUserPreferences("file"));
            Dictionary papers = Dictionary::CopyOf(read.dictionary("papers"));
            papers.set(prefix + std::to_string(each), true);
            // The change carries the list as read and as it should be, and merges by entry.
            // Storing the whole list would drop whatever the other process added since this read.
            const StoredChange change{"papers", Retained(read.dictionary("papers").get()), papers.ref(),
                                      MergeUnit::Entries};
            if (!ChangeUserPreferences("file", {&change, 1}))
                _exit(1);
        }
        // Ends the child here, so that it does not go on with the parent's loop and fork children
        // of its own.
        _exit(0);
    };
    std::vector<pid_t> writers;
    for (const char* prefix : {"a", "b"}) {
        const pid_t child = fork();
        if (child == 0)
            add(prefix);
        writers.push_back(child);
    }
    // Both children are started before either is waited for, or they would run one after the
    // other.
    for (const pid_t child : writers)
        EXPECT_TRUE(Ended(child));
    const auto stored = DictionaryFromFile(user.path("file"));
    EXPECT_EQ(CFDictionaryGetEntries(DictionaryView(stored).dictionary("papers").get()).size(),
              size_t{kStored + 2 * kAddedByEach});
}

}  // namespace
