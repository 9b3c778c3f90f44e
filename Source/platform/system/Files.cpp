#include "platform/system/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

namespace fs = std::filesystem;

namespace {

std::map<FolderType, std::string> gFolders;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Adds the files under `folder` (which ends with a slash) in the order that it lists them. A link to a file counts as
// a file; a link to a folder is not followed. False when a folder cannot be read: that ends the whole walk.
bool AddFilesUnder(const std::string& folder, std::vector<std::string>& paths)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        return false;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        std::string path = folder + entry->d_name;
        struct stat info;
        const bool isFolder = entry->d_type == DT_DIR ||
                              (entry->d_type == DT_UNKNOWN && lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
        if (isFolder) {
            if (!AddFilesUnder(path + '/', paths))
                return false;
        } else if (entry->d_type == DT_REG || (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))) {
            paths.push_back(std::move(path));
        }
    }
    return true;
}

class FileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }

    std::string message(int error) const override
    {
        switch (static_cast<FileError>(error)) {
        case FileError::NotRegular:
            return "not a regular file";
        case FileError::TooLarge:
            return "larger than any such file";
        case FileError::OthersLink:
            return "Another user's link in a folder open to all, which is not followed";
        case FileError::FolderTakesNoFiles:
            return "Its folder cannot take a new file";
        case FileError::OthersFile:
            return "Another user's file in a folder where only its owner may replace it";
        }
        return "unknown error";
    }
};

// A folder has the system's own reason; anything else that is not a plain file has ours.
std::error_code UnlessRegular(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    return S_ISREG(status.st_mode) ? std::error_code() : FileError::NotRegular;
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, mode))
    {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (*this)
            close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }

    // Both leave the reason for a failure in errno.
    bool writeAll(std::string_view contents) const
    {
        while (!contents.empty()) {
            const ssize_t count = write(descriptor, contents.data(), contents.size());
            if (count < 0 && errno != EINTR)
                return false;
            contents.remove_prefix(std::max<ssize_t>(count, 0));
        }
        return true;
    }

    // Stops past `largest` bytes.
    std::error_code readAll(std::string* contents, size_t largest) const
    {
        char block[65536];
        for (ssize_t count; (count = read(descriptor, block, sizeof block)) != 0;) {
            if (count < 0 && errno != EINTR)
                return LastError();
            contents->append(block, std::max<ssize_t>(count, 0));
            if (contents->size() > largest)
                return FileError::TooLarge;
        }
        return {};
    }

    const int descriptor;
};

// What ReadFile would refuse before reading a byte. `file` is open after a success, and `status` is what it opened.
std::error_code OpenForReading(const std::string& path, size_t largest, std::optional<OpenFile>& file,
                               struct stat& status)
{
    // Looked at before opening too, since merely opening some devices does something.
    if (stat(path.c_str(), &status) == 0) {
        if (const std::error_code refusal = UnlessRegular(status))
            return refusal;
    }
    file.emplace(path, O_RDONLY | O_NONBLOCK);
    if (!*file || fstat(file->descriptor, &status) != 0)
        return LastError();
    if (const std::error_code refusal = UnlessRegular(status))
        return refusal;
    return static_cast<size_t>(status.st_size) > largest ? FileError::TooLarge : std::error_code();
}

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

// The kernel's rule for protected symlinks, applied to each link of a chain in its own folder.
bool MayFollow(const fs::path& link, const struct stat& linkStatus)
{
    struct stat folder;
    if (stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool sharedWithAll = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !sharedWithAll || linkStatus.st_uid == geteuid() || linkStatus.st_uid == folder.st_uid;
}

// The kernel's rule for a sticky folder: only the file's owner, the folder's or root may replace a file in it.
bool MayReplace(const fs::path& path, const struct stat& file)
{
    struct stat folder;
    if (stat(FolderOf(path).c_str(), &folder) != 0 || !(folder.st_mode & S_ISVTX))
        return true;
    const uid_t me = geteuid();
    return me == 0 || file.st_uid == me || folder.st_uid == me;
}

// The path with every link along it resolved, each by the rule of MayFollow in its own folder: a link to a folder
// can hand the whole path to whoever planted it, as a link at its end can. Also when no file is there yet.
std::error_code FollowLinks(const fs::path& given, fs::path* end)
{
    constexpr int kLongestChain = 40;
    int links = 0;
    fs::path resolved = given.root_path();
    // Still to be walked, the next part last.
    const fs::path relative = given.relative_path();
    std::vector<fs::path> parts(relative.begin(), relative.end());
    std::ranges::reverse(parts);
    while (!parts.empty()) {
        const fs::path part = std::move(parts.back());
        parts.pop_back();
        if (part.empty() || part == ".")
            continue;
        // What is resolved holds no link, so its parent is the folder above it.
        if (part == "..") {
            const bool goesAbove = resolved.empty() || resolved.filename() == "..";
            resolved = goesAbove ? resolved / part : resolved.parent_path();
            continue;
        }

        const fs::path next = resolved / part;
        struct stat status;
        if (lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            resolved = next;
            continue;
        }
        if (++links > kLongestChain)
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (!MayFollow(next, status))
            return FileError::OthersLink;

        std::error_code error;
        const fs::path target = fs::read_symlink(next, error);
        if (error)
            return error;
        if (target.is_absolute())
            resolved = target.root_path();
        const fs::path more = target.relative_path();
        const size_t walked = parts.size();
        parts.insert(parts.end(), more.begin(), more.end());
        std::reverse(parts.begin() + static_cast<ptrdiff_t>(walked), parts.end());
    }
    *end = resolved.empty() ? fs::path(".") : resolved;
    return {};
}

// Drafts are named after their file, so that a later replacement finds those that a killed writer left. The name is
// cut so that the draft's still fits in a folder.
std::string DraftPrefix(const fs::path& target)
{
    constexpr size_t kLongestName = 200;
    return "." + target.filename().string().substr(0, kLongestName) + ".draft-";
}

// A new name for a draft of `target`, beside it.
fs::path DraftPath(const fs::path& target)
{
    return FolderOf(target) / (DraftPrefix(target) + std::to_string(std::random_device()()));
}

// Tries what a write would do beside the file, first with a file that never has a name. A probe that a kill leaves
// is a stale draft to the next replacement.
std::error_code CheckFolderTakesFiles(const fs::path& target)
{
    const fs::path folder = FolderOf(target);
    struct stat status;
    if (stat(folder.c_str(), &status) != 0)
        return LastError();
    if (!S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::not_a_directory);

    if (const OpenFile unnamed(folder, O_WRONLY | O_TMPFILE, 0600); unnamed)
        return {};
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return LastError();

    const fs::path probe = DraftPath(target);
    if (const OpenFile named(probe, O_WRONLY | O_CREAT | O_EXCL, 0600); !named)
        return errno == ENOENT ? FileError::FolderTakesNoFiles : LastError();
    unlink(probe.c_str());
    return {};
}

// A writer holds a lock on its draft until the rename, so a draft that can be locked is one whose writer has died.
void RemoveStaleDrafts(const fs::path& target)
{
    const std::string prefix = DraftPrefix(target);
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(prefix) || name.size() == prefix.size() ||
            !std::ranges::all_of(name.substr(prefix.size()), [](char each) { return each >= '0' && each <= '9'; }))
            continue;
        const OpenFile draft(entry->path(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        struct stat opened, named;
        if (draft && flock(draft.descriptor, LOCK_EX | LOCK_NB) == 0 && fstat(draft.descriptor, &opened) == 0 &&
            S_ISREG(opened.st_mode) && lstat(entry->path().c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev)
            unlink(entry->path().c_str());
    }
}

// So that the rename itself outlasts a crash of the machine. Some file systems cannot sync a folder; the file is whole
// either way.
void SyncFolder(const fs::path& target)
{
    const OpenFile folder(FolderOf(target), O_RDONLY | O_DIRECTORY);
    if (folder)
        fsync(folder.descriptor);
}

std::error_code WriteBesideAndRename(const fs::path& target, std::string_view contents, std::optional<mode_t> mode)
{
    RemoveStaleDrafts(target);
    fs::path draft;
    std::optional<OpenFile> file;
    for (int attempt = 0; attempt < 3 && !file; ++attempt) {
        draft = DraftPath(target);
        file.emplace(draft, O_WRONLY | O_CREAT | O_EXCL, mode.value_or(0666));
        if (!*file)
            return LastError();
        // Another writer may have taken it for stale in the moment before the lock.
        struct stat status;
        if (flock(file->descriptor, LOCK_EX) == 0 && fstat(file->descriptor, &status) == 0 && status.st_nlink == 0)
            file.reset();
    }
    if (!file)
        return std::make_error_code(std::errc::resource_unavailable_try_again);
    if (file->writeAll(contents) && (!mode || fchmod(file->descriptor, *mode) == 0) && fsync(file->descriptor) == 0 &&
        rename(draft.c_str(), target.c_str()) == 0) {
        SyncFolder(target);
        return {};
    }

    const std::error_code error = LastError();
    unlink(draft.c_str());
    return error;
}

}  // namespace

std::error_code make_error_code(FileError error)
{
    static const FileErrors kCategory;
    return {static_cast<int>(error), kCategory};
}

std::optional<std::string> ReadFile(const std::string& path, std::error_code* error, size_t largest)
{
    std::string contents;
    const auto read = [&]() -> std::error_code {
        std::optional<OpenFile> file;
        struct stat status;
        if (const std::error_code refusal = OpenForReading(path, largest, file, status))
            return refusal;
        contents.reserve(static_cast<size_t>(status.st_size));
        return file->readAll(&contents, largest);
    };
    const std::error_code failure = read();
    if (!failure)
        return contents;
    if (error)
        *error = failure;
    return std::nullopt;
}

std::error_code CheckReadable(const std::string& path, size_t largest)
{
    std::optional<OpenFile> file;
    struct stat status;
    return OpenForReading(path, largest, file, status);
}

FileIdentity FileIdentity::Of(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

std::optional<FileIdentity> FileIdentity::Of(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Of(status);
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    const auto same = [](const timespec& one, const timespec& two) {
        return one.tv_sec == two.tv_sec && one.tv_nsec == two.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified) &&
           same(changed, other.changed);
}

std::error_code ReplaceFile(const std::string& given, std::string_view contents, FileAccess access)
{
    fs::path path;
    if (const std::error_code refused = FollowLinks(given, &path))
        return refused;

    struct stat earlier;
    const bool exists = stat(path.c_str(), &earlier) == 0;
    if (!exists && errno != ENOENT)
        return LastError();
    if (exists && !S_ISREG(earlier.st_mode)) {
        const OpenFile device(path, O_WRONLY);
        return device && device.writeAll(contents) ? std::error_code() : LastError();
    }

    std::optional<mode_t> mode;
    if (access == FileAccess::OwnerOnly)
        mode = S_IRUSR | S_IWUSR;
    else if (exists)
        mode = earlier.st_mode & ACCESSPERMS;
    return WriteBesideAndRename(path, contents, mode);
}

std::error_code CheckReplaceable(const std::string& given)
{
    fs::path path;
    if (const std::error_code refused = FollowLinks(given, &path))
        return refused;

    struct stat existing;
    if (stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return std::make_error_code(std::errc::is_a_directory);
        if (!S_ISREG(existing.st_mode))
            return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? std::error_code() : LastError();
        if (!MayReplace(path, existing))
            return FileError::OthersFile;
    } else if (errno != ENOENT) {
        return LastError();
    }
    return CheckFolderTakesFiles(path);
}

std::error_code CreateFolder(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return error;
}

std::vector<std::string> ListFilesRecursively(const std::string& folder)
{
    std::vector<std::string> paths;
    AddFilesUnder(folder.ends_with('/') ? folder : folder + '/', paths);
    std::ranges::sort(paths);
    return paths;
}

std::string_view LastPathComponent(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string FindFolder(FolderType type)
{
    std::error_code ignored;
    return fs::is_directory(gFolders[type], ignored) ? gFolders[type] : "";
}

void SetFolder(FolderType type, const std::string& path)
{
    gFolders[type] = path;
}
