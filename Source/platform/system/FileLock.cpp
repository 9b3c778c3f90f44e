#include "platform/system/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Short enough that a waiter takes the lock within moments of its release, also when each hold is brief.
constexpr std::chrono::microseconds kLookAgainAfter{250};

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// -1 when there is no plain file there to lock, and none can be made. It is never followed through a link, and a pipe
// in its place is not waited on. One that only another user may write is locked all the same: a lock needs no writing.
int OpenLockFile(const std::string& path)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    constexpr mode_t kForEveryone = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | kFlags, kForEveryone);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        descriptor = open(path.c_str(), O_RDONLY | kFlags);
    if (descriptor < 0)
        return -1;
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Whether the path still leads to the file that the descriptor holds: a lock on a file that was taken away locks
// nothing that others take.
bool StillThere(int descriptor, const std::string& path)
{
    struct stat held;
    struct stat named;
    return fstat(descriptor, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Takes `operation` on the descriptor by `deadline`.
std::error_code Take(int descriptor, int operation, Clock::time_point deadline)
{
    while (flock(descriptor, operation | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return LastError();
        if (Clock::now() >= deadline)
            return std::make_error_code(std::errc::timed_out);
        std::this_thread::sleep_for(kLookAgainAfter);
    }
    return {};
}

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience)
{
    const auto deadline = Clock::now() + patience;
    const std::string parent = std::filesystem::path(path).parent_path().string();
    folder = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string lockPath = PathFor(path);

    for (;;) {
        file = OpenLockFile(lockPath);
        if (file < 0)
            break;
        // A folder that cannot be locked at all has no holders of the other kind to exclude.
        if (folder >= 0) {
            if (const std::error_code error = Take(folder, LOCK_SH, deadline); error == std::errc::timed_out) {
                failure = error;
                return;
            }
        }
        failure = Take(file, LOCK_EX, deadline);
        if (failure)
            return;
        if (StillThere(file, lockPath)) {
            held = true;
            return;
        }
        close(file);
        if (folder >= 0)
            flock(folder, LOCK_UN);
    }

    if (folder < 0) {
        failure = std::make_error_code(std::errc::no_lock_available);
        return;
    }
    failure = Take(folder, LOCK_EX, deadline);
    held = !failure;
}

FileLock::~FileLock()
{
    // Closing lets go of the kernel's locks; the lock file stays for the next writer.
    if (file >= 0)
        close(file);
    if (folder >= 0)
        close(folder);
}

std::string FileLock::PathFor(const std::string& path)
{
    const std::filesystem::path file(path);
    return (file.parent_path() / ("." + file.filename().string() + ".lock")).string();
}
