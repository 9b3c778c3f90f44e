// Private to the layer: which of a face's full names the user reads.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct LocalizedName {
    std::string text;
    std::string language;  // as fontconfig names it, such as "en" or "de-ch"
};

struct FaceNaming {
    std::string postScriptName;
    std::vector<LocalizedName> fullNames;
    std::vector<LocalizedName> families;
    std::vector<LocalizedName> styles;
};

// The first full name in the first of `languages` that the face has one in, else in any language. Some faces give
// their PostScript name for a full name too: that gives way to a real one of the same language, and where there is
// none, to the family and the style.
std::string ChooseFullName(const FaceNaming& face, std::span<const std::string> languages);

// The user's languages, best first, as fontconfig takes them from the environment; English always among them.
std::span<const std::string> UserFontLanguages();
