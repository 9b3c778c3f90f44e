#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "platform/system/Files.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// For a child process: no file may grow beyond a few bytes, as on a full disk.
[[noreturn]] void ReplaceWithoutRoom(const std::string& path, sighandler_t whenFull)
{
    const rlimit fewBytes{4, 4};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_FSIZE, &fewBytes);
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, whenFull);
    _exit(ReplaceFile(path, "more than there is room for").value());
}

struct OpenFile {
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

int ModeOf(const std::string& path)
{
    return static_cast<int>(fs::status(path).permissions());
}

class Files : public testing::Test {
protected:
    const TemporaryFolder folder;
    const std::string file = folder.write("file", "earlier");
};
using FilesDeathTest = Files;

TEST_F(Files, AnyBytesComeBack)
{
    for (const std::string& contents : {std::string(200'000, '\0') + "\r\n\xFF", std::string()}) {
        EXPECT_FALSE(ReplaceFile(file, contents));
        EXPECT_EQ(ReadFile(file), contents);
    }
    EXPECT_THAT(ListFilesRecursively(folder.path()), ElementsAre(file));
}

TEST_F(FilesDeathTest, AFailedWriteLeavesTheEarlierFileAndNoOther)
{
    EXPECT_EXIT(ReplaceWithoutRoom(file, SIG_IGN), testing::ExitedWithCode(EFBIG), "");
    EXPECT_EQ(ReadFile(file), "earlier");
    EXPECT_THAT(ListFilesRecursively(folder.path()), ElementsAre(file));
}

TEST_F(FilesDeathTest, AKillWhileWritingLeavesTheEarlierFileAndTheNextWriteTidiesUp)
{
    const std::string other = folder.write("other", "");
    for (int kill = 0; kill < 3; ++kill) {
        EXPECT_EXIT(ReplaceWithoutRoom(file, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EXIT(ReplaceWithoutRoom(other, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    }
    EXPECT_EQ(ReadFile(file), "earlier");
    // Each kill leaves a draft, and each replacement after it removes the one of its own file.
    const auto drafts = [&](const std::string& name) {
        return std::ranges::count_if(ListFilesRecursively(folder.path()), [&](const std::string& path) {
            return LastPathComponent(path).starts_with("." + name + ".draft-");
        });
    };
    EXPECT_EQ(drafts("file") + drafts("other"), 2);

    // A draft that is being written is not stale.
    const std::string busy = folder.write(".file.draft-1", "busy");
    const OpenFile writer(busy, O_RDONLY);
    ASSERT_EQ(flock(writer.descriptor, LOCK_EX), 0);
    EXPECT_FALSE(ReplaceFile(file, "new"));
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_THAT(ListFilesRecursively(folder.path()), testing::Contains(busy));
    EXPECT_EQ(drafts("file"), 1);
    EXPECT_EQ(drafts("other"), 1);
}

TEST_F(Files, AFailureHasItsReason)
{
    fs::create_symlink("loop", folder.path("loop"));
    const std::pair<std::string, std::errc> cases[] = {
        {folder.path("missing/file"), std::errc::no_such_file_or_directory},
        {folder.path("file/file"), std::errc::not_a_directory},
        {folder.path("loop"), std::errc::too_many_symbolic_link_levels},
        {folder.path(), std::errc::is_a_directory},
    };
    for (const auto& [path, reason] : cases) {
        std::error_code error;
        EXPECT_EQ(ReadFile(path, &error), std::nullopt) << path;
        EXPECT_EQ(error, reason) << path;
        EXPECT_EQ(ReplaceFile(path, "new"), reason) << path;
    }
}

TEST_F(Files, OnlyARegularFileOfASaneSizeIsReadAndNothingWaits)
{
    const std::string pipe = folder.path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const OpenFile writer(pipe, O_RDWR);  // so that a reader would wait for data, not for a writer
    const std::string socket = folder.path("socket");
    sockaddr_un address{AF_UNIX, {}};
    socket.copy(address.sun_path, sizeof address.sun_path - 1);
    const int bound = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(bound, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("/dev/zero", folder.path("zero"));
    const std::string large = folder.path("large");
    fs::resize_file(folder.write("large", ""), kLargestUsualFile + 1);

    const std::pair<std::string, std::error_code> cases[] = {
        {pipe, FileError::NotRegular},
        {socket, FileError::NotRegular},
        {folder.path("zero"), FileError::NotRegular},
        {"/dev/zero", FileError::NotRegular},
        {"/dev/tty", FileError::NotRegular},
        {large, FileError::TooLarge},
        {file, FileError::TooLarge},
    };
    for (const auto& [path, reason] : cases) {
        const auto start = std::chrono::steady_clock::now();
        std::error_code error;
        const size_t largest = path == file ? 6 : kLargestUsualFile;
        EXPECT_EQ(CheckReadable(path, largest), reason) << path;
        EXPECT_EQ(ReadFile(path, &error, largest), std::nullopt) << path;
        EXPECT_EQ(error, reason) << path;
        EXPECT_THAT(error.message(), testing::AnyOf("not a regular file", "larger than any such file"));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
    }
    close(bound);
    EXPECT_EQ(ReadFile(file, nullptr, 7), "earlier");
    EXPECT_EQ(CheckReadable(file, 7), std::error_code());
    EXPECT_EQ(CheckReadable(folder.path()), std::errc::is_a_directory);
    EXPECT_EQ(CheckReadable(folder.path("missing")), std::errc::no_such_file_or_directory);
    // What the kernel makes up as it is read has no size beforehand.
    EXPECT_THAT(ReadFile("/proc/self/status"), testing::Optional(testing::HasSubstr("Pid:")));
}

TEST_F(Files, KeepTheirPermissionsUnlessMeantForTheOwner)
{
    const mode_t earlierMask = umask(027);
    fs::permissions(file, fs::perms{0666});
    EXPECT_FALSE(ReplaceFile(file, "new"));
    EXPECT_EQ(ModeOf(file), 0666);
    EXPECT_FALSE(ReplaceFile(file, "new", FileAccess::OwnerOnly));
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_FALSE(ReplaceFile(folder.path("new"), "new"));
    EXPECT_EQ(ModeOf(folder.path("new")), 0640);
    umask(earlierMask);
}

TEST_F(Files, AreReplacedThroughLinks)
{
    for (const std::string target : {"file", "not there yet"}) {
        const std::string link = folder.path("link to " + target);
        fs::create_symlink(target, link);
        EXPECT_FALSE(ReplaceFile(link, "new"));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(folder.read(target), "new");
    }
}

TEST_F(Files, AnotherUsersLinkInAFolderOpenToAllIsNotFollowed)
{
    const uid_t me = geteuid();
    const uid_t other = me + 4242;
    struct Link {
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
    };
    const struct {
        std::vector<Link> chain;  // the first is written through, the last points at the file or at its folder
        bool toFolder;            // a link along the path, and not at its end
        bool followed;
    } cases[] = {
        {{{01777, me, other}}, false, false},
        {{{01777, me, me}}, false, true},
        {{{01777, other, other}}, false, true},
        {{{0777, me, other}}, false, true},
        {{{01755, me, other}}, false, true},
        {{{0755, me, me}, {01777, me, other}}, false, false},
        {{{01777, me, me}, {0755, me, other}}, false, true},
        {{{01777, me, other}}, true, false},
        {{{01777, me, me}}, true, true},
        {{{0755, me, me}, {01777, me, other}}, true, false},
        {{{01777, me, other}, {0755, me, me}}, true, false},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        const std::string theirs = folder.write("theirs", "theirs");
        std::string next = cases[n].toFolder ? folder.path() : theirs;
        for (size_t i = cases[n].chain.size(); i-- > 0;) {
            const Link& link = cases[n].chain[i];
            const std::string holder = folder.path(std::to_string(n) + "/" + std::to_string(i));
            const std::string path = holder + "/link";
            fs::create_directories(holder);
            fs::create_symlink(next, path);
            if (chown(holder.c_str(), link.folderOwner, -1) != 0 || lchown(path.c_str(), link.linkOwner, -1) != 0)
                GTEST_SKIP() << "giving a file to another user needs root";
            chmod(holder.c_str(), link.folderMode);
            next = path;
        }
        if (cases[n].toFolder)
            next += "/theirs";
        const std::error_code expected = cases[n].followed ? std::error_code() : FileError::OthersLink;
        EXPECT_EQ(CheckReplaceable(next), expected);
        EXPECT_EQ(ReplaceFile(next, "new"), expected);
        EXPECT_EQ(folder.read("theirs"), cases[n].followed ? "new" : "theirs");
        EXPECT_TRUE(fs::is_symlink(cases[n].toFolder ? fs::path(next).parent_path() : fs::path(next)));
    }
}

TEST_F(FilesDeathTest, AnotherUsersFileInAStickyFolderIsFoundUnreplaceableBeforehand)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    const uid_t owner = 0;
    const uid_t other = 4242;
    const struct {
        mode_t folderMode;
        uid_t folderOwner;
        uid_t fileOwner;
        bool replaceable;  // by the other user
    } cases[] = {
        {01777, owner, owner, false},
        {01777, owner, other, true},
        {01777, other, owner, true},
        {0777, owner, owner, true},
    };
    chmod(folder.path().c_str(), 0755);
    for (size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        const std::string holder = folder.path(std::to_string(n));
        const std::string theirs = folder.write(std::to_string(n) + "/theirs", "theirs");
        ASSERT_EQ(chown(holder.c_str(), cases[n].folderOwner, -1), 0);
        ASSERT_EQ(chown(theirs.c_str(), cases[n].fileOwner, -1), 0);
        chmod(holder.c_str(), cases[n].folderMode);
        // What the check says, the write that follows it finds.
        const auto asOther = [&] {
            if (setuid(other) != 0)
                _exit(99);
            const std::error_code check = CheckReplaceable(theirs);
            const std::error_code write = ReplaceFile(theirs, "new");
            _exit(cases[n].replaceable ? (check ? 1 : 0) + (write ? 2 : 0)
                                       : (check == FileError::OthersFile ? 0 : 1) + (write ? 0 : 2));
        };
        EXPECT_EXIT(asOther(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(folder.read(std::to_string(n) + "/theirs"), cases[n].replaceable ? "new" : "theirs");
    }
}

TEST_F(Files, AreCheckedForReplacingWithoutBeingTouched)
{
    fs::create_symlink("file", folder.path("link"));
    const std::pair<std::string, std::error_code> cases[] = {
        {file, {}},
        {folder.path("link"), {}},
        {folder.path("new"), {}},
        {"/dev/null", {}},
        {folder.path("missing/new"), std::make_error_code(std::errc::no_such_file_or_directory)},
        {folder.path("file/new"), std::make_error_code(std::errc::not_a_directory)},
        {folder.path(), std::make_error_code(std::errc::is_a_directory)},
        {"/proc/version", FileError::FolderTakesNoFiles},
    };
    const auto modified = fs::last_write_time(file);
    for (const auto& [path, reason] : cases)
        EXPECT_EQ(CheckReplaceable(path), reason) << path;
    EXPECT_EQ(folder.read("file"), "earlier");
    EXPECT_EQ(fs::last_write_time(file), modified);
    EXPECT_THAT(ListFilesRecursively(folder.path()), ElementsAre(file, folder.path("link")));
}

TEST_F(Files, APipeIsWrittenAndNotReplaced)
{
    const std::string pipe = folder.path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_FALSE(ReplaceFile(pipe, "new"));
    char received[8] = {};
    EXPECT_EQ(read(reader, received, sizeof received - 1), 3);
    EXPECT_STREQ(received, "new");
    close(reader);
}

TEST_F(Files, AreListedInOrderAtAnyDepth)
{
    const std::string last = folder.write("z", "");
    const std::string first = folder.write("a/b/c", "");
    // A link to a file is listed; a link to a folder is not followed, and one that leads nowhere is no file.
    fs::create_symlink(first, folder.path("a/linked"));
    fs::create_directory_symlink(folder.path("a"), folder.path("y"));
    fs::create_symlink("missing", folder.path("x"));
    const auto all = ElementsAre(first, folder.path("a/linked"), file, last);
    EXPECT_THAT(ListFilesRecursively(folder.path()), all);
    EXPECT_THAT(ListFilesRecursively(folder.path() + "/"), all);
    EXPECT_THAT(ListFilesRecursively(folder.path("missing")), testing::IsEmpty());
}

TEST_F(Files, AFolderIsFoundOnlyOnceItExists)
{
    const std::string preferences = folder.path("home/Preferences");
    SetFolder(FolderType::Preferences, preferences);
    EXPECT_EQ(FindFolder(FolderType::Preferences), "");
    EXPECT_FALSE(CreateFolder(preferences));
    EXPECT_FALSE(CreateFolder(preferences));
    EXPECT_EQ(FindFolder(FolderType::Preferences), preferences);
    EXPECT_TRUE(CreateFolder(file));
}

}  // namespace
