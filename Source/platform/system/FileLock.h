// The one lock that every process takes before it replaces a shared file.
#pragma once

#include <chrono>
#include <string>
#include <system_error>

// Held from construction to destruction, when it could be had. It is the kernel's lock on a hidden file beside `path`,
// which stays there for good: the kernel lets go of it when its holder's process ends, so it never goes stale. Where
// no such file can be opened at all (a folder or a pipe stands in its place, or the folder takes no files), the lock
// is the folder's own; holders of the file's lock share the folder's, so that the two kinds exclude each other.
//
// A holder keeps it as long as one write takes, so a waiter waits that long, looking every few milliseconds. One
// that cannot have it by then, or cannot lock at all, must not write: isHeld() is false and error() says why.
class FileLock {
public:
    // Longer than any live holder's write: a library of 20,000 papers takes about half a second.
    static constexpr std::chrono::milliseconds kPatience{5000};

    explicit FileLock(const std::string& path, std::chrono::milliseconds patience = kPatience);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool isHeld() const { return held; }
    std::error_code error() const { return failure; }

    // Its hidden name beside the file.
    static std::string PathFor(const std::string& path);

private:
    int folder = -1;
    int file = -1;
    bool held = false;
    std::error_code failure;
};
