/*
 * Checks which name is shown for a font face, then that installed fonts carry such names. A full
 * name in one of the user's languages comes first, then another full name, then family and style
 * joined, and last the PostScript name. A full name that merely repeats the PostScript name is
 * passed over.
 */
#include <gmock/gmock.h>

#include "platform/graphics/fonts/CGFont.h"
#include "platform/graphics/fonts/FullName.h"
#include "support/DialogTest.h"

namespace {

TEST(FontNames, AFaceGoesByItsFullNameInTheUsersLanguage)
{
    // "de-de" has to match names tagged plain "de".
    const std::vector<std::string> german = {"de-de", "en"}, french = {"fr", "en"};
    const std::vector<LocalizedName> family = {{"Sans", "en"}}, bold = {{"Bold", "en"}, {"Fett", "de"}};
    const struct {
        std::vector<LocalizedName> fullNames;
        const std::vector<std::string>& languages;
        const char* shown;
    } cases[] = {
        {{{"Sans-Bold", "en"}, {"Sans Bold", "en"}}, german, "Sans Bold"},
        {{{"Sans Bold", "en"}, {"Sans Fett", "de"}}, german, "Sans Fett"},
        {{{"Sans Bold", "en"}, {"Sans Fett", "de"}}, french, "Sans Bold"},
        {{{"Sans Gras", "fr"}, {"Sans-Bold", "de"}, {"Sans Fett", "de"}}, german, "Sans Fett"},
        {{{"Sans Gras", "fr"}}, german, "Sans Gras"},
        // Only the PostScript name, or nothing: the family and the style say it.
        {{{"Sans-Bold", ""}}, german, "Sans Fett"},
        {{}, french, "Sans Bold"},
    };
    for (const auto& c : cases) {
        // In case 3 "Sans-Bold" is German too, but it repeats the PostScript name, so "Sans Fett"
        // wins.
        EXPECT_EQ(ChooseFullName({"Sans-Bold", c.fullNames, family, bold}, c.languages), c.shown)
            << "case " << &c - cases;
    }
    // The style "Regular" adds no word, which leaves the family alone.
    EXPECT_EQ(ChooseFullName({"Sans-Regular", {{"Sans-Regular", "en"}}, family, {{"Regular", "en"}}}, german), "Sans");
    EXPECT_EQ(ChooseFullName({"Mono", {{"Mono", "en"}}, {}, {}}, german), "Mono");
}

// As in the font dialog, where Qt has set fontconfig up.
using InstalledFonts = DialogTest;

TEST_F(InstalledFonts, AreNamedInWords)
{
    const std::vector<FontNames> fonts = ListInstalledFonts();
    const auto face = [](const char* postScriptName, const char* fullName) {
        return testing::AllOf(testing::Field(&FontNames::postScriptName, postScriptName),
                              testing::Field(&FontNames::fullName, fullName));
    };
    // Needs the C059 family installed; "BdIta" must come out spelled in full.
    EXPECT_THAT(fonts, testing::Contains(face("C059-BdIta", "C059 Bold Italic")));
    EXPECT_THAT(UserFontLanguages(), testing::Contains("en"));
}

}  // namespace
