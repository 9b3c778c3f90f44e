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

// Says a thing about a file once for each of its contents: owners read their files again and again.
void ReportOnce(const std::string& path, const std::string& contents, const std::string& line)
{
    static std::map<std::string, std::string> reported;
    const auto [said, isFirst] = reported.try_emplace(path, contents);
    if (isFirst || std::exchange(said->second, contents) != contents)
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Its bytes only, which is all that a write needs to know while they are the ones that it would write.
StoredFile ReadStoredBytes(const std::string& path)
{
    StoredFile file;
    file.xml = ReadFile(path, &file.refusal, kLargestStoredFile);
    if (file.refusal == std::errc::no_such_file_or_directory)
        file.refusal.clear();
    return file;
}

void Parse(const std::string& path, StoredFile& file)
{
    auto [list, error, dropped] = ReadPropertyList(*file.xml, PropertyListMode::KeepWhatCanBeRead);
    file.error = std::move(error);
    // Nobody else has seen it yet, so it is ours to change.
    file.dictionary = Retained(const_cast<CFMutableDictionaryRef>(CFCast<CFDictionaryRef>(list)));
    if (list && !file.dictionary)
        file.error = "it holds no dictionary";
    if (file.dictionary && !dropped.empty())
        ReportOnce(path, *file.xml, DescribeDroppedValues(path, dropped));
}

StoredFile ReadStoredFile(const std::string& path)
{
    StoredFile file = ReadStoredBytes(path);
    if (file.xml)
        Parse(path, file);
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
    StoredFile earlier = ReadStoredBytes(path);
    // Owners write back what they read, often; waiting for the disk each time would be felt.
    if (earlier.xml == xml)
        return {};
    // Whatever is there and was not read, such as a pipe or a file that only another user may read, is set aside;
    // only a folder stays in the way.
    const bool refused = earlier.refusal && earlier.refusal != std::errc::is_a_directory;
    const bool holdsSomething = earlier.xml && earlier.xml->find_first_not_of(" \t\r\n") != std::string::npos;
    if (holdsSomething)
        Parse(path, earlier);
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
    if (file.xml && !file.dictionary)
        ReportOnce(path, *file.xml, "CopyXMLData()::CFPropertyListCreateFromXMLData() error: " + file.error);
    return std::move(file.dictionary);
}

Ref<CFTypeRef> CreatePropertiesFromXMLFile(CFURLRef file)
{
    return Adopt(CFPropertyListCreateFromXMLData(ReadFile(CFURLGetFileSystemPath(file)).value_or("")));
}
