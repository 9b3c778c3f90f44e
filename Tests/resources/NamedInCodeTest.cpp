// The pictures and help pages that the code names must be in the bundles.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "platform/foundation/Text.h"
#include "platform/system/Files.h"

namespace {

using Names = std::multiset<std::string>;

// What the first group of `pattern` matches in the files with that ending.
Names Find(const std::string& folder, std::string_view ending, const char* pattern)
{
    const std::regex expression(pattern);
    Names found;
    for (const std::string& path : ListFilesRecursively(ORVEL_SOURCE_DIR "/" + folder)) {
        const std::string text = path.ends_with(ending) ? *ReadFile(path) : "";
        for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match)
            found.insert((*match)[1]);
    }
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

std::string BuiltResource(const std::string& bundle, const std::string& name)
{
    return ORVEL_BINARY_DIR "/plugins/" + bundle + ".plugin/Contents/Resources/" + name;
}

}  // namespace

TEST(NamedInCode, EveryPictureIsDrawn)
{
    constexpr char kPicture[] = R"re("(\w[^"% ]*\.(?:gif|png|icns))")re";
    for (const std::string& name : Find("Source", ".cpp", kPicture)) {
        // The About box names device pictures that it does not show.
        const bool isDrawn = std::filesystem::exists(BuiltResource("orvelfeatures", name)) ||
                             std::filesystem::exists(BuiltResource("accounting", name));
        EXPECT_TRUE(isDrawn || name.starts_with("Mimic_")) << name;
    }
}

TEST(NamedInCode, EveryHelpPageExistsAndIsListed)
{
    constexpr char kBook[] = "Resources/orvelfeatures/en.lproj/Help";
    const Names listed = Find(kBook, "index.htm", R"re(<a href="([^"]*)")re");
    for (const std::string& page : Find("Source", ".cpp", R"re("([^" ]*/[^" ]*\.html?)")re"))
        EXPECT_EQ(listed.count(FoldCase(page)), 1u) << page;
    for (const std::string& page : listed)
        EXPECT_TRUE(std::filesystem::exists(BuiltResource("orvelfeatures", "en.lproj/Help/" + page))) << page;
}
