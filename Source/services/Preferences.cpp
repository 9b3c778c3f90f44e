#include "services/Preferences.h"

#include <cstdio>

#include "platform/foundation/CFPropertyList.h"
#include "platform/system/Files.h"

namespace {

// Empty without a Preferences folder.
std::string UserFilePath(std::string_view fileName)
{
    const std::string folder = FindFolder(FolderType::Preferences);
    return folder.empty() ? folder : folder + '/' + std::string(fileName);
}

Ref<CFMutableDictionaryRef> ParseDictionary(std::string_view xml, std::string* error = nullptr)
{
    const auto list = Adopt(CFPropertyListCreateFromXMLData(xml, error));
    // Nobody else has seen it yet, so it is ours to change.
    const auto dictionary = const_cast<CFMutableDictionaryRef>(CFCast<CFDictionaryRef>(list));
    if (list && !dictionary && error)
        *error = "it holds no dictionary";
    return Retained(dictionary);
}

}  // namespace

Ref<CFMutableDictionaryRef> CopyUserPreferences(std::string_view fileName)
{
    const std::string path = UserFilePath(fileName);
    if (path.empty())
        return nullptr;
    const auto xml = ReadFile(path);
    return Dictionary(xml ? ParseDictionary(*xml) : nullptr).ref();
}

bool WriteUserPreferences(std::string_view fileName, CFDictionaryRef preferences)
{
    const std::string path = UserFilePath(fileName);
    const std::string xml = CFPropertyListCreateXMLData(preferences);
    if (path.empty() || xml.empty())
        return false;
    // Owners write back what they read, often; waiting for the disk each time would be felt.
    if (ReadFile(path) == xml)
        return true;

    const std::error_code error = ReplaceFile(path, xml);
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
    const auto xml = ReadFile(CFURLGetFileSystemPath(CopyPreferenceFileURL(fileName)));
    if (!xml)
        return nullptr;
    std::string error;
    auto dictionary = ParseDictionary(*xml, &error);
    if (!dictionary)
        std::fprintf(stderr, "CopyXMLData()::CFPropertyListCreateFromXMLData() error: %s\n", error.c_str());
    return dictionary;
}

Ref<CFTypeRef> CreatePropertiesFromXMLFile(CFURLRef file)
{
    return Adopt(CFPropertyListCreateFromXMLData(ReadFile(CFURLGetFileSystemPath(file)).value_or("")));
}
