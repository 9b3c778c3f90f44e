/*
 * Decides whether the text of a ticket element is a value that the profile allows for one feature.
 * The constructor gathers the feature's keyword, number and name rules; valueOf then picks the
 * rule by the syntax that the element itself declares and gives nothing when the text breaks it.
 * Keywords leave here under the profile's names, not the ticket's spellings. preferringKeyword is
 * a separate step after valueOf, for names that really stand for a keyword.
 */
#include "jobticket/import/FeatureSyntax.h"

#include <charconv>

#include "platform/foundation/Text.h"

namespace {

constexpr char kZUMTValueProperty[] = "ZUMTValue";

bool HasTrueProperty(DictionaryView owner, std::string_view property)
{
    return AsBoolean(ODPGetFeatureProperty(owner, property)) == true;
}

}  // namespace

std::optional<SInt32> ParseInteger(std::string_view text)
{
    SInt32 number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view rest = text.substr(static_cast<size_t>(end - text.data()));
    // Parsing stops at the first character that is no digit, and the rest decides: "12.00" leaves
    // ".00" and gives 12, while "12.5" and "12pt" give nothing. Empty text and numbers out of
    // range fail through `error`.
    const bool isWhole = rest.empty() || (rest.starts_with('.') && rest.find_first_not_of('0', 1) == rest.npos);
    return error == std::errc() && isWhole ? std::optional(number) : std::nullopt;
}

FeatureSyntax::FeatureSyntax(DictionaryView profileFeature)
    : feature(profileFeature),
      keywords(ODPGetFeatureSyntax(feature, SyntaxCategory::Keyword)),
      numbers(ODPGetFeatureSyntax(feature, SyntaxCategory::Number)),
      names(ODPGetFeatureSyntax(feature, SyntaxCategory::Name)),
      usualValue(ODPGetFeatureDefaultValue(feature))
{
    if (const auto characters = names.string("CharacterSet"))
        nameCharacters = Adopt(CFCharacterSetCreateWithCharactersInString(*characters));
    for (const auto& [name, keyword] : CFDictionaryGetEntries(keywords.get())) {
        const CFTypeRef spelling = ODPGetFeatureProperty(CFCast<CFDictionaryRef>(keyword), kZUMTValueProperty);
        // The map holds views of the profile's strings, not copies. A keyword without a spelling
        // is left out and so can never match an element.
        if (spelling)
            keywordsBySpelling.try_emplace(CFStringGetUTF8(CFCast<CFStringRef>(spelling)), name);
    }
}

std::optional<FeatureValue> FeatureSyntax::valueOf(ZUMTNode node) const
{
    const auto text = ZUMTImportGetNodeText(node);
    // An element without text is treated as Unknown, so its syntax is not even asked for.
    switch (text ? ZUMTImportGetNodeSyntax(node) : SyntaxCategory::Unknown) {
    case SyntaxCategory::Keyword:
        return keywordValue(*text);
    case SyntaxCategory::Number:
        return numberValue(*text);
    case SyntaxCategory::Name:
        return nameValue(*text);
    default:
        return std::nullopt;
    }
}

std::string_view FeatureSyntax::keywordOf(ZUMTNode node) const
{
    const auto value = valueOf(node);
    return value && value->category == SyntaxCategory::Keyword ? value->text : std::string_view();
}

FeatureValue FeatureSyntax::preferringKeyword(FeatureValue value) const
{
    // The profile must agree twice: the feature allows keywords in name syntax, and below, the one
    // matching keyword is itself marked so.
    if (value.category != SyntaxCategory::Name || !HasTrueProperty(feature, "KeywordsUseNameSyntax"))
        return value;
    const auto matches = ODPGetKeywordsWithPropertyAndValue(feature, kZUMTValueProperty, Value(value.text).get());
    // With several keywords of the same spelling the choice would be ambiguous, so the name is
    // kept as a name.
    if (matches.size() != 1 || !HasTrueProperty(matches.front(), "NameSyntax"))
        return value;
    // The query returns the keyword's dictionary without the name it is filed under, so the name
    // is taken from its "ID".
    return {SyntaxCategory::Keyword, CFStringGetUTF8(CFCast<CFStringRef>(matches.front().value("ID")))};
}

std::optional<FeatureValue> FeatureSyntax::keywordValue(std::string_view text) const
{
    const auto found = keywordsBySpelling.find(text);
    return found == keywordsBySpelling.end() ? std::nullopt
                                             : std::optional(FeatureValue{SyntaxCategory::Keyword, found->second});
}

std::optional<FeatureValue> FeatureSyntax::numberValue(std::string_view text) const
{
    const auto number = ParseInteger(text);
    if (!numbers || !number)
        return std::nullopt;
    // A missing limit is replaced by the number itself, which makes that comparison false. With a
    // minimum of 1 and no maximum, 0 is refused and 5000 passes, since 5000 is not greater than
    // 5000.
    if (*number < numbers.real("Minimum").value_or(*number) || *number > numbers.real("Maximum").value_or(*number))
        return std::nullopt;
    return FeatureValue{.category = SyntaxCategory::Number, .number = *number};
}

std::optional<FeatureValue> FeatureSyntax::nameValue(std::string_view text) const
{
    const auto longest = names.integer("Length");
    // A feature without name syntax refuses every name; one without a "Length" takes names of any
    // length.
    if (!names || (longest && CountCharacters(text) > *longest))
        return std::nullopt;
    if (nameCharacters && !CFCharacterSetContainsAll(nameCharacters, text))
        return std::nullopt;
    return FeatureValue{SyntaxCategory::Name, text};
}
