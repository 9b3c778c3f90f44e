#include <gmock/gmock.h>

#include <filesystem>

#include "platform/system/Files.h"
#include "services/Preferences.h"
#include "support/Fixtures.h"
#include "support/TemporaryFolder.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

constexpr char kOneKey[] = "<plist><dict><key>kept</key><true/></dict></plist>";
constexpr const char* kUnusable[] = {"", "<plist><dict>", "<plist><array/></plist>"};

class Preferences : public testing::Test {
protected:
    Preferences()
    {
        SetFolder(FolderType::Preferences, user.path());
        SetFolder(FolderType::ApplicationSupport, machine.path());
    }

    const TemporaryFolder user;
    const TemporaryFolder machine;
    const Ref<CFDictionaryRef> oneKey = DictionaryFromXML("<key>kept</key><true/>");
};

TEST_F(Preferences, WritingOneKeyKeepsTheOthers)
{
    EXPECT_TRUE(WriteUserPreferences("file", oneKey));
    EXPECT_TRUE(WriteUserPreference("file", "new", 7));
    const auto both = DictionaryFromXML("<key>kept</key><true/><key>new</key><integer>7</integer>");
    EXPECT_TRUE(CFEqual(DictionaryFromFile(user.path("file")), both));
    EXPECT_TRUE(CFEqual(CopyUserPreferences("file"), both));
}

TEST_F(Preferences, AnUnusableUserFileReadsAsEmptyAndIsReplaced)
{
    CaptureStderr();
    EXPECT_TRUE(CFEqual(CopyUserPreferences("missing"), DictionaryFromXML("")));
    for (const char* contents : kUnusable) {
        user.write("file", contents);
        EXPECT_TRUE(CFEqual(CopyUserPreferences("file"), DictionaryFromXML(""))) << contents;
        EXPECT_TRUE(WriteUserPreference("file", "kept", true));
        EXPECT_TRUE(CFEqual(CopyUserPreferences("file"), oneKey)) << contents;
    }
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(Preferences, WhatCannotBeStoredLeavesTheFileWhole)
{
    user.write("file", kOneKey);
    EXPECT_FALSE(WriteUserPreference("file", "new", Adopt(CFURLCreateWithString("ipp://printer"))));
    EXPECT_FALSE(WriteUserPreferences("file", nullptr));
    EXPECT_EQ(user.read("file"), kOneKey);
}

TEST_F(Preferences, AFailedWriteIsReported)
{
    user.write("folder/file", "");
    CaptureStderr();
    EXPECT_FALSE(WriteUserPreferences("folder", oneKey));
    EXPECT_EQ(GetCapturedStderr(), "WriteUserPreferences() failed (" + std::to_string(EISDIR) + ")\n");
}

TEST_F(Preferences, OnlyWithoutAUserFolderDoesTheMachinesFileStandIn)
{
    machine.write("Orvel/OrvelFeatures.plist", kOneKey);
    EXPECT_TRUE(CFEqual(CopyUserOrMachinePreferences("file"), DictionaryFromXML("")));

    SetFolder(FolderType::Preferences, user.path("missing"));
    EXPECT_TRUE(CFEqual(CopyUserOrMachinePreferences("file"), oneKey));
    EXPECT_FALSE(CopyUserPreferences("file"));
    EXPECT_FALSE(WriteUserPreferences("file", oneKey));
    EXPECT_FALSE(WriteUserPreference("file", "key", 1));
    EXPECT_FALSE(std::filesystem::exists(user.path("missing")));
}

TEST_F(Preferences, OurMachineFolderIsMadeButNotItsParent)
{
    const auto url = CopyPreferenceFileURL("file");
    EXPECT_EQ(CFURLGetFileSystemPath(url), machine.path("Orvel/file"));
    EXPECT_FALSE(ReplaceFile(CFURLGetFileSystemPath(url), kOneKey));
    EXPECT_TRUE(CFEqual(CreatePropertiesFromXMLFile(url), oneKey));

    SetFolder(FolderType::ApplicationSupport, machine.path("missing"));
    EXPECT_FALSE(CopyPreferenceFileURL("file"));

    user.write("Orvel", "a file in the folder's place");
    SetFolder(FolderType::ApplicationSupport, user.path());
    EXPECT_FALSE(CopyPreferenceFileURL("file"));
}

TEST_F(Preferences, OnlyAnUnusableMachineFileGivesAMessage)
{
    CaptureStderr();
    EXPECT_FALSE(CopyXMLData("file"));
    EXPECT_EQ(GetCapturedStderr(), "");

    for (const char* contents : kUnusable) {
        machine.write("Orvel/file", contents);
        CaptureStderr();
        EXPECT_FALSE(CopyXMLData("file")) << contents;
        EXPECT_THAT(GetCapturedStderr(),
                    testing::MatchesRegex("CopyXMLData\\(\\)::CFPropertyListCreateFromXMLData\\(\\) error: [^\n]+\n"));
    }
}

}  // namespace
