// Whole files and the folders that settings are kept in.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Why a file is not read or written, besides what the system says.
enum class FileError {
    NotRegular = 1,  // a folder, pipe, socket or device
    TooLarge,
    // Another user's link in a folder that is sticky and open to all, such as /tmp. Whoever planted it could aim it at
    // any of our files, so it is not followed, unless the folder is that user's own.
    OthersLink,
    // The folder is there, but no file can be made in it (as in /proc), so nothing in it can be replaced.
    FolderTakesNoFiles,
    // Another user's file in a sticky folder, such as /tmp, which lets only its owner replace it.
    OthersFile,
};
std::error_code make_error_code(FileError error);
template <>
struct std::is_error_code_enum<FileError> : std::true_type {};

// No settings file, printer description or ticket comes near this.
constexpr size_t kLargestUsualFile = size_t{64} << 20;

// Nothing, with the reason in `error`, when the file cannot be read to its end. Only a regular file of at most
// `largest` bytes is read, and opening it never waits, for a pipe's writer or a device.
std::optional<std::string> ReadFile(const std::string& path, std::error_code* error = nullptr,
                                    size_t largest = kLargestUsualFile);
// Whether ReadFile would read the file now, found out without reading it.
[[nodiscard]] std::error_code CheckReadable(const std::string& path, size_t largest = kLargestUsualFile);

// Which bytes a path leads to, to tell whether a file changed since it was last looked at: a replacement is a new file,
// and a change in place moves the times.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileIdentity Of(const struct stat& status);
    // Nothing when nothing is there.
    static std::optional<FileIdentity> Of(const std::string& path);
    bool operator==(const FileIdentity& other) const;
};

enum class FileAccess {
    Usual,      // as the file had it; for a new file, as the umask says
    OwnerOnly,  // whatever the file had
};

// Writes beside the target, syncs and renames, so that a failure or a kill leaves the earlier file whole. A symbolic
// link is followed as the kernel follows one in a protected folder (see FileError::OthersLink); a device or a pipe is
// written directly.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view contents,
                                          FileAccess access = FileAccess::Usual);

// Whether ReplaceFile could write there now, found out without making or changing the file: its links, its folder and
// what already stands there.
[[nodiscard]] std::error_code CheckReplaceable(const std::string& path);

// With its parents; succeeds when it exists already.
[[nodiscard]] std::error_code CreateFolder(const std::string& path);

// The paths of all files at any depth, sorted.
std::vector<std::string> ListFilesRecursively(const std::string& folder);

std::string_view LastPathComponent(std::string_view path);

enum class FolderType {
    Preferences,         // the user's
    ApplicationSupport,  // the machine's, as far as an extension can tell
};

// Empty when the folder has not been named or does not exist.
std::string FindFolder(FolderType type);
// The program that hosts the extensions says where the folders are.
void SetFolder(FolderType type, const std::string& path);
