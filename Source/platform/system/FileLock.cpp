#include "platform/system/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QLockFile>
#include <QString>

#include <cerrno>
#include <filesystem>
#include <thread>

namespace {

// A write holds it for milliseconds; one held this long belongs to a process that hangs.
constexpr int kStaleAfterMilliseconds = 10'000;

// Where the lock file cannot be had, the dialogs in that plight take turns by the folder of the file instead, so that
// they lose nothing to each other. -1 when that cannot be had in `patience` either.
int LockFolderOf(const std::string& path, std::chrono::milliseconds patience)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            close(descriptor);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return descriptor;
}

}  // namespace

struct FileLock::Lock {
    explicit Lock(const std::string& path) : file(QString::fromStdString(path)) {}
    QLockFile file;
    bool held = false;
    int folder = -1;  // held in place of the file
};

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience)
    : lock(std::make_unique<Lock>(PathFor(path)))
{
    lock->file.setStaleLockTime(kStaleAfterMilliseconds);
    // A folder, a link or a pipe there is no lock that anyone will let go of, so it is not waited for.
    std::error_code unknown;
    const auto standing = std::filesystem::symlink_status(PathFor(path), unknown);
    const bool inTheWay = std::filesystem::exists(standing) && !std::filesystem::is_regular_file(standing);
    lock->held = !inTheWay && lock->file.tryLock(static_cast<int>(patience.count()));
    if (!lock->held)
        lock->folder = LockFolderOf(path, patience);
}

FileLock::~FileLock()
{
    if (lock->held)
        lock->file.unlock();
    if (lock->folder >= 0)
        close(lock->folder);
}

bool FileLock::isHeld() const
{
    return lock->held || lock->folder >= 0;
}

std::string FileLock::PathFor(const std::string& path)
{
    const std::filesystem::path file(path);
    return (file.parent_path() / ("." + file.filename().string() + ".lock")).string();
}
