/*
 * Keeps one device profile for the whole process and answers lookups in it. The profile passes
 * through two states, raw text and then a parsed property list, and the first query moves it from
 * one to the other. Queries start at the "Features" dictionary or at a feature that an earlier
 * query returned, then step down into its "Syntax" or "Properties". ODPInitialize has to run
 * before the queries can find anything, and ODPFinalize drops both states.
 */
#include "jobticket/import/DeviceProfile.h"

#include "platform/foundation/CFPropertyList.h"
#include "platform/system/Files.h"

namespace {

constexpr char kDefaultKey[] = "Default";

// The profile's text is read when the extension starts, and parsed only when an import first asks: most dialogs
// never import, and the parse is a good part of the cost of opening.
std::optional<std::string> dev_profile_text;
Ref<CFTypeRef> dev_profile;

CFTypeRef Profile()
{
    if (!dev_profile && dev_profile_text) {
        dev_profile = ReadPropertyList(*dev_profile_text, PropertyListMode::Strict).list;
        // Dropped even when the parse gave no list, so that malformed text is not parsed again on
        // each query.
        dev_profile_text.reset();
    }
    return dev_profile;
}

DictionaryView Features()
{
    return DictionaryView(CFCast<CFDictionaryRef>(Profile())).dictionary("Features");
}

std::vector<DictionaryView> MembersWithProperty(DictionaryView members, std::string_view property, CFTypeRef value)
{
    std::vector<DictionaryView> found;
    for (const auto& [name, entry] : CFDictionaryGetEntries(members.get())) {
        const DictionaryView member = CFCast<CFDictionaryRef>(entry);
        // A member without the property is left out even when `value` is NULL: NULL accepts any
        // value, but not a missing one.
        const CFTypeRef actual = ODPGetFeatureProperty(member, property);
        if (actual && (!value || CFEqual(actual, value)))
            found.push_back(member);
    }
    return found;
}

}  // namespace

void ODPInitialize(CFBundleRef bundle)
{
    // Text that waits to be parsed counts as loaded too, so a second call does not read the file
    // again.
    if (dev_profile || dev_profile_text)
        return;
    dev_profile_text = ReadFile(CFBundleGetResourcePath(bundle, "Device Profile.plist"));
}

void ODPFinalize()
{
    // Views handed out earlier borrow from the profile, so a caller that needs one beyond this
    // point must have retained it.
    dev_profile_text.reset();
    dev_profile = nullptr;
}

DictionaryView ODPGetFeature(std::string_view name)
{
    return Features().dictionary(name);
}

std::vector<DictionaryView> ODPGetFeaturesWithPropertyAndValue(std::string_view property, CFTypeRef value)
{
    return MembersWithProperty(Features(), property, value);
}

DictionaryView ODPGetFeatureSyntax(DictionaryView feature, SyntaxCategory category)
{
    // Indexed by the enumerator's value, so the order must stay that of SyntaxCategory.
    constexpr const char* kCategoryKeys[] = {"--Unknown--", "Keyword", "Number", "Name"};
    return feature.dictionary("Syntax").dictionary(kCategoryKeys[static_cast<size_t>(category)]);
}

CFTypeRef ODPGetFeatureProperty(DictionaryView feature, std::string_view property)
{
    return feature.dictionary("Properties").value(property);
}

std::vector<DictionaryView> ODPGetKeywordsWithPropertyAndValue(DictionaryView feature, std::string_view property,
                                                               CFTypeRef value)
{
    return MembersWithProperty(ODPGetFeatureSyntax(feature, SyntaxCategory::Keyword), property, value);
}

std::optional<FeatureValue> ODPGetFeatureDefaultValue(DictionaryView feature)
{
    using enum SyntaxCategory;
    for (const auto& [name, keyword] : CFDictionaryGetEntries(ODPGetFeatureSyntax(feature, Keyword).get())) {
        // A default keyword is flagged inside its own entry, whereas names and numbers hold the
        // default value itself under the same key, directly in their syntax dictionary.
        if (DictionaryView(CFCast<CFDictionaryRef>(keyword)).boolean(kDefaultKey) == true)
            return FeatureValue{Keyword, name};
    }
    if (const auto name = CFCast<CFStringRef>(ODPGetFeatureSyntax(feature, Name).value(kDefaultKey)))
        return FeatureValue{Name, CFStringGetUTF8(name)};
    if (const auto number = ODPGetFeatureSyntax(feature, Number).integer(kDefaultKey))
        return FeatureValue{.category = Number, .number = *number};
    return std::nullopt;
}
