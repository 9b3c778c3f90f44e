#include "services/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/foundation/CFPropertyList.h"
#include "platform/system/FileLock.h"
#include "platform/system/Files.h"

namespace {

// Empty without a Preferences folder.
std::string UserFilePath(std::string_view fileName)
{
    const std::string folder = FindFolder(FolderType::Preferences);
    return folder.empty() ? folder : folder + '/' + std::string(fileName);
}

// The watermark store holds font programs, so it is the largest by far.
constexpr size_t kLargestStoredFile = kLargestUsualFile;

// A file as this dialog last read or wrote it.
struct StoredFile {
    std::optional<FileIdentity> identity;
    std::error_code refusal;          // when it is there but not read; a folder stays in the way
    Ref<CFDictionaryRef> dictionary;  // NULL when it is missing, refused, unparsable or no dictionary
    std::string error;                // why what was read holds no dictionary
    // Why its bytes are to be kept before anything replaces them, and the bytes; empty for a sound file.
    std::string keepingReason;
    std::string bytes;
    // What this dialog last read whole there, while the file cannot be read at all: what its user still sees.
    Ref<CFDictionaryRef> lastWhole;
    // What the last reading kept, for the next reading of the file after another dialog has changed it.
    std::shared_ptr<const PropertyListParts> parts;

    CFDictionaryRef usable() const { return dictionary ? dictionary : lastWhole; }
};

std::map<std::string, StoredFile>& Files()
{
    static std::map<std::string, StoredFile> files;
    return files;
}

// Says a thing about a file once for each of its contents, in case another dialog damages it again.
void ReportOnce(const std::string& path, const std::string& contents, const std::string& line)
{
    static std::map<std::string, std::string> reported;
    const auto [said, isFirst] = reported.try_emplace(path, contents);
    if (isFirst || std::exchange(said->second, contents) != contents)
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Every stored file is parsed here.
PropertyListReading ParseStoredList(std::string_view xml, std::shared_ptr<const PropertyListParts> earlier)
{
    return ReadPropertyListKeepingParts(xml, PropertyListMode::KeepWhatCanBeRead, std::move(earlier));
}

StoredFile ReadStoredFile(const std::string& path, std::shared_ptr<const PropertyListParts> earlier = nullptr)
{
    StoredFile file;
    file.parts = std::move(earlier);
    file.identity = FileIdentity::Of(path);
    const auto xml = ReadFile(path, &file.refusal, kLargestStoredFile);
    if (file.refusal == std::errc::no_such_file_or_directory)
        file.refusal.clear();
    if (!xml)
        return file;
    // As good as missing: nothing in it is lost.
    if (xml->find_first_not_of(" \t\r\n") == std::string::npos) {
        file.error = "it is empty";
        return file;
    }

    auto [list, error, dropped, parts] = ParseStoredList(*xml, file.parts);
    if (parts)
        file.parts = std::move(parts);
    file.error = std::move(error);
    file.dictionary = Retained(CFCast<CFDictionaryRef>(list));
    if (list && !file.dictionary)
        file.error = "it holds no dictionary";
    if (!file.dictionary)
        file.keepingReason = file.error;
    else if (!dropped.empty()) {
        ReportOnce(path, *xml, DescribeDroppedValues(path, dropped));
        file.keepingReason = "it holds values that could not be read";
    }
    if (!file.keepingReason.empty())
        file.bytes = *xml;
    return file;
}

// What this dialog knows of the file, read again only when the path leads elsewhere than when it last looked.
const StoredFile& CurrentFile(const std::string& path)
{
    auto& files = Files();
    const auto known = files.find(path);
    if (known == files.end())
        return files.emplace(path, ReadStoredFile(path)).first->second;
    if (known->second.identity == FileIdentity::Of(path))
        return known->second;
    StoredFile read = ReadStoredFile(path, known->second.parts);
    // One that went is gone; one that is there and cannot be read is damaged.
    if (!read.dictionary && read.identity)
        read.lastWhole = Retained(known->second.usable());
    return known->second = std::move(read);
}

// A copy of the top level, so that an owner can change keys without touching what others read.
Ref<CFMutableDictionaryRef> CopyOfDictionary(CFDictionaryRef dictionary)
{
    return Adopt(CFDictionaryCreateMutableCopy(dictionary));
}

// Beside the file, with "unreadable" in place of its extension: "name.unreadable", then "name-2.unreadable".
std::string KeptPath(const std::string& path, int number)
{
    constexpr std::string_view kExtension = ".plist";
    const std::string_view stem = std::string_view(path).ends_with(kExtension)
                                      ? std::string_view(path).substr(0, path.size() - kExtension.size())
                                      : path;
    return std::string(stem) + (number > 1 ? "-" + std::to_string(number) : "") + ".unreadable";
}

// Whether a name of the series is free. What an earlier keeping set aside there, such as a pipe or a link, holds no
// bytes of the user's and gives way; it is never written through.
bool IsFree(const std::string& kept, std::error_code& error)
{
    std::error_code missing;
    const auto status = std::filesystem::symlink_status(kept, missing);
    if (!std::filesystem::exists(status))
        return true;
    if (std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status))
        return false;
    std::filesystem::remove(kept, error);
    return !error;
}

// Keeps each distinct file once: the first name of the series that holds the same bytes, or else the first free one.
std::error_code KeepBytes(const std::string& path, const std::string& bytes, std::string& kept)
{
    std::error_code error;
    for (int number = 1;; ++number) {
        kept = KeptPath(path, number);
        if (IsFree(kept, error))
            return error ? error : ReplaceFile(kept, bytes);
        if (error)
            return error;
        std::error_code unreadable;
        if (ReadFile(kept, &unreadable, kLargestStoredFile) == bytes)
            return {};
    }
}

// Sets aside whatever was not read, such as a pipe or a file that only another user may read.
std::error_code SetAside(const std::string& path, std::string& kept)
{
    std::error_code error;
    for (int number = 1;; ++number) {
        kept = KeptPath(path, number);
        if (IsFree(kept, error))
            break;
        if (error)
            return error;
    }
    if (error)
        return error;
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) != 0)
        return {errno, std::generic_category()};
    return {};
}

// The bytes of a sound file are not held, so they are read again: the caller has just seen that they are the same.
std::error_code KeepBytes(const std::string& path, const StoredFile& file, std::string& kept)
{
    if (!file.bytes.empty())
        return KeepBytes(path, file.bytes, kept);
    std::error_code error;
    const auto bytes = ReadFile(path, &error, kLargestStoredFile);
    return bytes ? KeepBytes(path, *bytes, kept) : error;
}

// Says "could not be read" of a file that holds no dictionary, and "was not read whole" of one that does.
std::error_code Keep(const std::string& path, const StoredFile& file, const std::string& reason, std::string& kept)
{
    const std::error_code error = file.refusal ? SetAside(path, kept) : KeepBytes(path, file, kept);
    const char* what = file.dictionary ? "was not read whole" : "could not be read";
    if (error)
        std::fprintf(stderr, "%s %s (%s) nor kept as %s (%s), so it is not replaced\n", path.c_str(), what,
                     reason.c_str(), kept.c_str(), error.message().c_str());
    else
        std::fprintf(stderr, "%s %s (%s); it is kept as %s\n", path.c_str(), what, reason.c_str(), kept.c_str());
    return error;
}

// Why the file is to be kept before `merged` replaces it; empty when it need not be.
std::string ReasonToKeep(const StoredFile& file, std::span<const StoredChange> changes)
{
    if (file.refusal)
        return file.refusal.message();
    if (!file.keepingReason.empty())
        return file.keepingReason;
    for (const StoredChange& change : changes) {
        CFTypeRef onDisk = CFDictionaryGetValue(file.usable(), change.key);
        if (!FitsUnit(onDisk, change.unit))
            return change.key + (change.unit == MergeUnit::List ? " holds no list" : " holds no dictionary");
        // A value that its owner could not read as its own, and would now replace.
        if (onDisk && change.after && onDisk->typeID != change.after.get()->typeID && ChangesSomething(change))
            return change.key + " holds a value of another kind";
    }
    return {};
}

}  // namespace

std::error_code ChangeStoredFile(const std::string& path, std::span<const StoredChange> changes, std::string* kept)
{
    if (std::ranges::none_of(changes, ChangesSomething))
        return {};

    // Without the lock, a write would go on beside another's and one of them would be lost.
    const FileLock lock(path);
    if (!lock.isHeld()) {
        const std::string why = lock.error() == std::errc::timed_out ? "another process holds it and does not let go"
                                                                     : lock.error().message();
        std::fprintf(stderr, "%s is not written: its lock cannot be had (%s)\n", path.c_str(), why.c_str());
        return lock.error();
    }
    const StoredFile& file = CurrentFile(path);
    if (file.refusal == std::errc::is_a_directory)
        return file.refusal;

    // Over what this dialog last read whole, where the file cannot be read now: what its user sees is what it keeps.
    Dictionary merged(CopyOfDictionary(file.usable()));
    for (const StoredChange& change : changes)
        merged.set(change.key, MergedValue(CFDictionaryGetValue(file.usable(), change.key), change));
    if (file.dictionary && CFEqual(merged.get(), file.dictionary))
        return {};

    const std::string xml = CFPropertyListCreateXMLData(merged.get());
    if (xml.empty())
        return std::make_error_code(std::errc::invalid_argument);
    if (const std::string reason = ReasonToKeep(file, changes); !reason.empty()) {
        std::string keptAs;
        if (const std::error_code error = Keep(path, file, reason, keptAs))
            return error;
        if (kept)
            *kept = keptAs;
    }
    if (const std::error_code error = ReplaceFile(path, xml))
        return error;

    StoredFile written;
    written.identity = FileIdentity::Of(path);
    written.dictionary = merged.ref();
    written.parts = file.parts;
    Files().insert_or_assign(path, std::move(written));
    return {};
}

bool HasUserPreferencesFolder()
{
    return !FindFolder(FolderType::Preferences).empty();
}

Ref<CFMutableDictionaryRef> CopyUserPreferences(std::string_view fileName)
{
    const std::string path = UserFilePath(fileName);
    if (path.empty())
        return nullptr;
    return CopyOfDictionary(CurrentFile(path).usable());
}

bool ChangeUserPreferences(std::string_view fileName, std::span<const StoredChange> changes, std::string* kept)
{
    // Owners write back what they hold as they go, also at the end of the process: then nothing else is touched.
    if (std::ranges::none_of(changes, ChangesSomething))
        return true;
    const std::string path = UserFilePath(fileName);
    if (path.empty())
        return false;
    const std::error_code error = ChangeStoredFile(path, changes, kept);
    if (error)
        std::fprintf(stderr, "WriteUserPreferences() failed (%d)\n", error.value());
    return !error;
}

bool WriteUserPreferences(std::string_view fileName, CFDictionaryRef preferences)
{
    const std::string path = UserFilePath(fileName);
    if (path.empty() || !preferences)
        return false;

    // Each key whole, as the caller knows none of them by another unit.
    const DictionaryView read = CurrentFile(path).usable();
    std::vector<StoredChange> changes;
    for (const DictionaryView side : {read, DictionaryView(preferences)}) {
        for (const auto& [key, value] : CFDictionaryGetEntries(side.get())) {
            if (side.get() != preferences && CFDictionaryGetValue(preferences, key))
                continue;
            StoredValue stored{StoredKey(std::string_view(key))};
            stored.take(read);
            changes.push_back(stored.change(Retained(CFDictionaryGetValue(preferences, key))));
        }
    }
    return ChangeUserPreferences(fileName, changes);
}

bool WriteUserPreference(std::string_view fileName, const StoredKey& key, const Value& value)
{
    const StoredChange change = ChangeOf(key, Retained(value.get()));
    return ChangeUserPreferences(fileName, {&change, 1});
}

Ref<CFMutableDictionaryRef> CopyUserOrMachinePreferences(std::string_view fileName)
{
    auto preferences = CopyUserPreferences(fileName);
    return preferences ? preferences : CopyXMLData("OrvelFeatures.plist");
}

Ref<CFURLRef> CopyPreferenceFileURL(std::string_view fileName)
{
    const std::string support = FindFolder(FolderType::ApplicationSupport);
    const std::string folder = support + "/Orvel/";
    if (support.empty() || CreateFolder(folder))
        return nullptr;
    return Adopt(CFURLCreateWithFileSystemPath(folder + std::string(fileName)));
}

Ref<CFMutableDictionaryRef> CopyXMLData(std::string_view fileName)
{
    const auto url = CopyPreferenceFileURL(fileName);
    if (!url)
        return nullptr;
    const std::string path = CFURLGetFileSystemPath(url);
    const StoredFile& file = CurrentFile(path);
    if (!file.dictionary && !file.error.empty())
        ReportOnce(path, file.bytes, "CopyXMLData()::CFPropertyListCreateFromXMLData() error: " + file.error);
    return file.usable() ? CopyOfDictionary(file.usable()) : nullptr;
}

Ref<CFTypeRef> CreatePropertiesFromXMLFile(CFURLRef file)
{
    return ReadPropertyList(ReadFile(CFURLGetFileSystemPath(file)).value_or(""), PropertyListMode::Strict).list;
}
