#include <gmock/gmock.h>

#include "platform/graphics/fonts/CGFont.h"
#include "platform/graphics/fonts/FullName.h"
#include "support/DialogTest.h"

namespace {

TEST(FontNames, AFaceGoesByItsFullNameInTheUsersLanguage)
{
    const std::vector<std::string> german = {"de-de", "en"}, french = {"fr", "en"};
    const struct {
        std::vector<LocalizedName> names;
        const std::vector<std::string>& languages;
        const char* shown;
    } cases[] = {
        {{{"C059-BdIta", "en"}, {"C059 Bold Italic", "en"}}, german, "C059 Bold Italic"},
        {{{"Sans Bold", "en"}, {"Sans Fett", "de"}}, german, "Sans Fett"},
        {{{"Sans Bold", "en"}, {"Sans Fett", "de"}}, french, "Sans Bold"},
        {{{"Sans Gras", "fr"}, {"C059-BdIta", "de"}, {"Sans Fett", "de"}}, german, "Sans Fett"},
        {{{"Sans Gras", "fr"}}, german, "Sans Gras"},
        {{{"C059-BdIta", ""}}, german, "C059-BdIta"},
        {{}, german, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseFullName(c.names, "C059-BdIta", c.languages), c.shown) << "case " << &c - cases;
}

// As in the font dialog, where Qt has set fontconfig up.
using InstalledFonts = DialogTest;

TEST_F(InstalledFonts, AreNamedInWords)
{
    const std::vector<FontNames> fonts = ListInstalledFonts();
    EXPECT_THAT(fonts, testing::Contains(testing::AllOf(testing::Field(&FontNames::postScriptName, "C059-BdIta"),
                                                        testing::Field(&FontNames::fullName, "C059 Bold Italic"))));
    EXPECT_THAT(UserFontLanguages(), testing::Contains("en"));
}

}  // namespace
