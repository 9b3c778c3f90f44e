#include "services/Preferences.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/foundation/CFPropertyList.h"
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

struct StoredFile {
    std::optional<std::string> xml;  // nothing when it is missing or refused
    std::error_code refusal;         // when it is there but not read; a folder stays in the way
    Ref<CFMutableDictionaryRef> dictionary;
    std::string error;  // why `xml` holds no dictionary
};

// Says once, for each file and contents, what was left out of it.
void ReportDropped(const std::string& path, const std::vector<std::string>& dropped)
{
    static std::map<std::string, std::string> reported;
    if (dropped.empty())
        return;
    const std::string places = ListDroppedValues(dropped);
    if (std::exchange(reported[path], places) != places)
        std::fprintf(stderr, "%s: left out what could not be read: %s\n", path.c_str(), places.c_str());
}

StoredFile ReadStoredFile(const std::string& path)
{
    StoredFile file;
    file.xml = ReadFile(path, &file.refusal, kLargestStoredFile);
    if (file.refusal == std::errc::no_such_file_or_directory)
        file.refusal.clear();
    if (!file.xml)
        return file;

    std::vector<std::string> dropped;
    const auto list = Adopt(CFPropertyListCreateFromXMLData(*file.xml, &file.error, &dropped));
    // Nobody else has seen it yet, so it is ours to change.
    file.dictionary = Retained(const_cast<CFMutableDictionaryRef>(CFCast<CFDictionaryRef>(list)));
    if (list && !file.dictionary)
        file.error = "it holds no dictionary";
    if (file.dictionary)
        ReportDropped(path, dropped);
    return file;
}

// Beside the file, with "unreadable" in place of its extension.
std::string KeptPath(const std::string& path)
{
    constexpr std::string_view kExtension = ".plist";
    const std::string_view stem = std::string_view(path).ends_with(kExtension)
                                      ? std::string_view(path).substr(0, path.size() - kExtension.size())
                                      : path;
    return std::string(stem) + ".unreadable";
}

// What is in the way of a new file but was never read: the bytes of a file that is no property list, or whatever is
// there instead of a file. The latest such thing is kept.
std::error_code KeepUnreadable(const std::string& path, const StoredFile& file)
{
    const std::string kept = KeptPath(path);
    std::error_code error;
    std::string reason;
    if (file.refusal) {
        reason = file.refusal.message();
        if (rename(path.c_str(), kept.c_str()) != 0)
            error = {errno, std::generic_category()};
    } else {
        reason = file.error;
        // What an earlier keeping set aside there, such as a pipe or a link, gives way and is never written through.
        std::error_code missing;
        if (const auto earlier = std::filesystem::symlink_status(kept, missing);
            std::filesystem::exists(earlier) && !std::filesystem::is_regular_file(earlier) &&
            !std::filesystem::is_directory(earlier))
            std::filesystem::remove(kept, error);
        if (!error)
            error = ReplaceFile(kept, *file.xml);
    }
    if (error)
        std::fprintf(stderr, "%s could not be read (%s) nor kept as %s (%s), so it is not replaced\n", path.c_str(),
                     reason.c_str(), kept.c_str(), error.message().c_str());
    else
        std::fprintf(stderr, "%s could not be read (%s); it is kept as %s\n", path.c_str(), reason.c_str(),
                     kept.c_str());
    return error;
}

}  // namespace

std::error_code ReplaceStoredFile(const std::string& path, const std::string& xml)
{
    const StoredFile earlier = ReadStoredFile(path);
    // Owners write back what they read, often; waiting for the disk each time would be felt.
    if (earlier.xml == xml)
        return {};
    // Whatever is there and was not read, such as a pipe or a file that only another user may read, is set aside;
    // only a folder stays in the way.
    const bool refused = earlier.refusal && earlier.refusal != std::errc::is_a_directory;
    const bool holdsSomething = earlier.xml && earlier.xml->find_first_not_of(" \t\r\n") != std::string::npos;
    if (refused || (holdsSomething && !earlier.dictionary)) {
        if (const std::error_code error = KeepUnreadable(path, earlier))
            return error;
    }
    return ReplaceFile(path, xml);
}

Ref<CFMutableDictionaryRef> CopyUserPreferences(std::string_view fileName)
{
    const std::string path = UserFilePath(fileName);
    if (path.empty())
        return nullptr;
    return Dictionary(ReadStoredFile(path).dictionary).ref();
}

bool WriteUserPreferences(std::string_view fileName, CFDictionaryRef preferences)
{
    const std::string path = UserFilePath(fileName);
    const std::string xml = CFPropertyListCreateXMLData(preferences);
    if (path.empty() || xml.empty())
        return false;

    const std::error_code error = ReplaceStoredFile(path, xml);
    if (error)
        std::fprintf(stderr, "WriteUserPreferences() failed (%d)\n", error.value());
    return !error;
}

bool WriteUserPreference(std::string_view fileName, std::string_view key, const Value& value)
{
    Dictionary preferences(CopyUserPreferences(fileName));
    preferences.set(key, value);
    return WriteUserPreferences(fileName, preferences.get());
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
    StoredFile file = ReadStoredFile(path);
    // Owners read the file again for each thing they look up, so the same contents are reported once.
    static std::map<std::string, size_t> reported;
    const size_t contents = file.xml ? std::hash<std::string>()(*file.xml) : 0;
    if (file.xml && !file.dictionary && std::exchange(reported[path], contents) != contents)
        std::fprintf(stderr, "CopyXMLData()::CFPropertyListCreateFromXMLData() error: %s\n", file.error.c_str());
    return std::move(file.dictionary);
}

Ref<CFTypeRef> CreatePropertiesFromXMLFile(CFURLRef file)
{
    return Adopt(CFPropertyListCreateFromXMLData(ReadFile(CFURLGetFileSystemPath(file)).value_or("")));
}
