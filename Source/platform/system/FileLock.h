// A lock that dialogs of several processes take before they replace a shared file.
#pragma once

#include <chrono>
#include <memory>
#include <string>

// Held from construction to destruction, when it could be had. It lives in a hidden file beside `path`; one whose
// process is gone, or that has been held far longer than any write takes, is taken over. Where that file cannot be had
// in `patience` (another process holds it and hangs, something else stands in its place), the folder of `path` is
// locked in its stead, so that the processes in that plight still take turns; where neither can be had in `patience`
// (the folder is read-only, or takes no files), isHeld() says so and the caller goes on without it.
class FileLock {
public:
    static constexpr std::chrono::milliseconds kUsualPatience{500};

    explicit FileLock(const std::string& path, std::chrono::milliseconds patience = kUsualPatience);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool isHeld() const;
    // Its hidden name beside the file.
    static std::string PathFor(const std::string& path);

private:
    struct Lock;
    std::unique_ptr<Lock> lock;
};
