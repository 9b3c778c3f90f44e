/*
 * Each test gets a small bundle in a temporary folder, with an Info.plist and a copy of a real
 * shared library, and drives it through the CFBundle and CFPlugIn calls. The tests follow a bundle
 * from creation through lookup, resources and strings to the loading and unloading of its code.
 * Whether code is loaded is asked of the dynamic loader itself, not of the bundle. Lifetimes
 * matter throughout: open() hands out a reference, and dropping the last one is often the step
 * under test.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/foundation/CFPlugIn.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Ref.h"
#include "platform/system/Files.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr char kFactory[] = "6b1e2d0a-52c4-4f0e-9a57-0c7d3e81b9f2";
constexpr char kType[] = "0f3a77c1-9d20-4b6e-8c15-d2a4e6b80931";
// The three places are filled in the order factory, type, factory. A type thus leads to its array
// of factories, and a factory to the name of the function that makes instances.
constexpr char kInfo[] = R"(<plist><dict>
    <key>CFBundleIdentifier</key><string>test.bundle</string>
    <key>CFBundleExecutable</key><string>probe</string>
    <key>CFPlugInFactories</key><dict><key>%@</key><string>ProbeFactory</string></dict>
    <key>CFPlugInTypes</key><dict><key>%@</key><array><string>%@</string></array></dict>
</dict></plist>)";

class Bundle : public testing::Test {
protected:
    // Runs after the members below are initialized, so the folder already exists and holds the
    // library.
    Bundle() { folder.write("Contents/Info.plist", Format(kInfo, kFactory, kType, kFactory)); }

    Ref<CFBundleRef> open() const { return Adopt(CFBundleCreate(folder.path())); }

    // RTLD_NOLOAD gives a handle only for a library that is already in memory. That handle counts
    // as one more use, so it is closed at once; otherwise asking would itself keep the code
    // loaded.
    bool codeIsLoaded() const
    {
        void* code = dlopen(executable.c_str(), RTLD_NOW | RTLD_NOLOAD);
        return code && dlclose(code) == 0;
    }

    // Must stay declared before executable, whose initializer writes into it.
    const TemporaryFolder folder;
    const std::string executable =
        folder.write("Contents/Linux/probe", ReadFile(ORVEL_BINARY_DIR "/lib/libprobe.so").value());
};

TEST_F(Bundle, IsOneObjectThatIsFoundWhileItLives)
{
    auto bundle = open();
    ASSERT_TRUE(bundle);
    // Another spelling of the same directory yields the same object. The second reference ends
    // with this statement, so bundle is again the sole owner.
    EXPECT_EQ(Adopt(CFBundleCreate(folder.path("Contents/.."))).get(), bundle.get());
    EXPECT_EQ(CFBundleGetBundleWithIdentifier("test.bundle"), bundle.get());
    bundle = nullptr;
    EXPECT_EQ(CFBundleGetBundleWithIdentifier("test.bundle"), nullptr);
}

TEST_F(Bundle, NeedsADictionaryForItsInfo)
{
    EXPECT_FALSE(Adopt(CFBundleCreate(folder.path("missing"))));
    // This directory exists but has no Contents/Info.plist below itself.
    EXPECT_FALSE(Adopt(CFBundleCreate(folder.path("Contents"))));
    folder.write("Contents/Info.plist", "<plist><array/></plist>");
    EXPECT_FALSE(open());
}

TEST_F(Bundle, PrefersTheLocalizedResource)
{
    folder.write("Contents/Resources/both", "general");
    folder.write("Contents/Resources/en.lproj/both", "localized");
    folder.write("Contents/Resources/one", "general");
    EXPECT_EQ(ReadFile(CFBundleGetResourcePath(open(), "both")), "localized");
    EXPECT_EQ(ReadFile(CFBundleGetResourcePath(open(), "one")), "general");
    EXPECT_EQ(CFBundleGetResourcePath(open(), "none"), "");
}

TEST_F(Bundle, ReadsItsStringTableOnce)
{
    const std::string table = folder.write("Contents/Resources/en.lproj/Localizable.strings", R"(
        /* "block" = "no";
           / */ "plain" = "g/m² // /* kept */;";  // "line" = "no";
        /*/ "short" = "no"; */
        "7 x 10\"" = "a\\b\n\t\r\"";
        "lonely";
        "empty"="";
        "open" = "never closed\)");
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "g/m² // /* kept */;"},
        {"7 x 10\"", "a\\b\n\t\r\""},
        {"empty", ""},
        {"PLAIN", "?"},
        {"block", "?"},
        {"line", "?"},
        {"short", "?"},
        {"lonely", "?"},
        {"open", "?"},
    };
    const auto bundle = open();
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(CFBundleGetLocalizedString(bundle, key, "?"), text) << key;
        // The table is gone after the first lookup, so the eight that follow can be answered only
        // from what was kept in memory.
        std::filesystem::remove(table);
    }
}

TEST_F(Bundle, KeepsItsCodeToItselfAndUnloadsIt)
{
    auto bundle = open();
    EXPECT_FALSE(codeIsLoaded());
    // A fresh UUID matches no type in the Info.plist.
    EXPECT_EQ(CFPlugInInstanceCreate(bundle, Adopt(CFUUIDCreate())), nullptr);
    EXPECT_NE(CFPlugInInstanceCreate(bundle, Adopt(CFUUIDCreateFromString(kType))), nullptr);
    EXPECT_TRUE(codeIsLoaded());
    // The library's symbols must stay out of the global scope, where those of two plug-ins could
    // collide.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "ProbeFactory"), nullptr);
    bundle = nullptr;
    EXPECT_FALSE(codeIsLoaded());
}

TEST_F(Bundle, StaysLoadedWhileAnInstanceLives)
{
    const auto factory = Adopt(CFUUIDCreateFromString(kFactory));
    // Two added and one removed leave one instance counted, before any bundle is open. The bundle
    // opened below lasts for one statement, so that count alone keeps the code in memory.
    CFPlugInAddInstanceForFactory(factory);
    CFPlugInAddInstanceForFactory(factory);
    CFPlugInRemoveInstanceForFactory(factory);
    ASSERT_TRUE(CFBundleLoadExecutable(open()));
    EXPECT_TRUE(codeIsLoaded());
    CFPlugInRemoveInstanceForFactory(factory);
}

TEST_F(Bundle, SaysWhyItsCodeDoesNotLoad)
{
    // Replaces the library that the fixture copied, at the same path.
    folder.write("Contents/Linux/probe", "no code");
    std::string error;
    EXPECT_FALSE(CFBundleLoadExecutable(open(), &error));
    EXPECT_THAT(error, testing::HasSubstr("Contents/Linux/probe"));
    EXPECT_EQ(CFPlugInInstanceCreate(open(), Adopt(CFUUIDCreateFromString(kType))), nullptr);
}

}  // namespace
