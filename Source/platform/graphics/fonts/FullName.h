// Private to the layer: which of a face's full names the user reads.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct LocalizedName {
    std::string text;
    std::string language;  // as fontconfig names it, such as "en" or "de-ch"
};

// The first of the face's names in the first of `languages` that it has a name in, else in any language. Some faces
// give their PostScript name for a full name too; that gives way to a real one of the same language.
std::string ChooseFullName(std::span<const LocalizedName> names, std::string_view postScriptName,
                           std::span<const std::string> languages);

// The user's languages, best first, as fontconfig takes them from the environment; English always among them.
std::span<const std::string> UserFontLanguages();
