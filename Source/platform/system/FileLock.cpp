#include "platform/system/FileLock.h"

#include <QLockFile>
#include <QString>

#include <filesystem>

namespace {

// A write holds it for milliseconds; one held this long belongs to a process that hangs.
constexpr int kStaleAfterMilliseconds = 10'000;

}  // namespace

struct FileLock::Lock {
    explicit Lock(const std::string& path) : file(QString::fromStdString(path)) {}
    QLockFile file;
    bool held = false;
};

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience)
    : lock(std::make_unique<Lock>(PathFor(path)))
{
    lock->file.setStaleLockTime(kStaleAfterMilliseconds);
    lock->held = lock->file.tryLock(static_cast<int>(patience.count()));
}

FileLock::~FileLock()
{
    if (lock->held)
        lock->file.unlock();
}

bool FileLock::isHeld() const
{
    return lock->held;
}

std::string FileLock::PathFor(const std::string& path)
{
    const std::filesystem::path file(path);
    return (file.parent_path() / ("." + file.filename().string() + ".lock")).string();
}
