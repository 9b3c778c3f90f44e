/*
 * Turns elements of a job ticket into ticket values, one profile feature at a time.
 * ResolveFeatures pairs the profile's features with their rows in ZUMTFeatures, and
 * ZUMTImportFeature then finds the dictionary for the row's group and runs the row's reader on it.
 * The usual reader checks the element against the profile, translates it to a key and value, and
 * falls back to the default that the Feature prepared. Group dictionaries are cached in the
 * context, so a context must serve only one set of values.
 */
#include "jobticket/import/Feature.h"

#include <map>

#include "jobticket/JobTicketKeys.h"
#include "panels/imageoptions/ImageOptionsKeys.h"
#include "paperoutput/PaperOutputKeys.h"
#include "specialpages/SpecialPagesKeys.h"

namespace {

Dictionary Nested(const Dictionary& outer, std::string_view key)
{
    // Shares the dictionary inside `outer` instead of copying it, so what readers store in it
    // later appears in the outer values.
    return Dictionary(Retained(CFDictionaryGetDictionaryOrCreate(outer.ref(), key)));
}

// Nothing where the element takes no value of that kind, or the keyword is not in its table.
std::optional<KeyedValue> ToStore(const FeatureValue& value, const OneToOne& element)
{
    if (value.category == SyntaxCategory::Name)
        return element.nameKey ? std::optional<KeyedValue>({element.nameKey, value.text}) : std::nullopt;
    if (value.category == SyntaxCategory::Number)
        return element.numberKey ? std::optional<KeyedValue>({element.numberKey, value.number}) : std::nullopt;
    // The table is searched by the profile's name for the keyword, not by its spelling in the
    // ticket; FeatureSyntax has already translated it.
    const auto code = ValueForKeyword(element.keywords, value.text);
    return code && element.keywordKey ? std::optional<KeyedValue>({element.keywordKey, *code}) : std::nullopt;
}

bool Store(const std::optional<KeyedValue>& stored, const OneToOne& element, JobContext jobContext, Dictionary& values)
{
    // The page key replaces whichever key ToStore chose, but only outside the job context. An
    // element without a page key uses the same key in both.
    if (stored)
        values.set(element.pageKey && jobContext != kJobContextJob ? element.pageKey : stored->key, stored->value);
    return stored.has_value();
}

Dictionary FindGroupDictionary(const _ZUMTImportFeatureContext& context, FeatureGroup group)
{
    const bool isJob = context.jobContext == kJobContextJob;
    switch (group) {
    case FeatureGroup::Stock:
        return Nested(context.values, isJob ? kJobLevelStockKey : SpecialPageKey::kStock);
    case FeatureGroup::ImageShift:
        return Nested(context.values, isJob ? kImageShiftOptionsJobKey : kImageShiftOptionsPageKey);
    case FeatureGroup::HighlightColor:
        return Nested(context.values, isJob ? kHighlightColorOptionsKey : PageColorKey::kHighlightColorOptions);
    case FeatureGroup::FullColor:
        return Nested(context.values, isJob ? kFullColorOptionsKey : PageColorKey::kFullColorOptions);
    case FeatureGroup::ColorCast:
        // Goes through GroupDictionary, so that the color cast sits in the same full color
        // dictionary that the FullColor features use, whichever group is asked for first.
        return Nested(GroupDictionary(context, FeatureGroup::FullColor), FullColorKey::kColorCast);
    case FeatureGroup::JobType:
        return Nested(context.values, kJobTypeKey);
    case FeatureGroup::BackgroundForms:
        return Nested(context.values, kBackgroundFormsOptionsKey);
    default:
        return context.values;
    }
}

}  // namespace

const FeatureSyntax& ODPGetFeatureSyntaxOf(std::string_view name)
{
    // Held, so that a profile loaded later cannot have a feature at the same address.
    struct Made {
        Ref<CFDictionaryRef> feature;
        FeatureSyntax syntax;
    };
    static std::map<std::string, Made, std::less<>> made;

    const DictionaryView feature = ODPGetFeature(name);
    auto known = made.find(name);
    // Compares addresses, so a reloaded profile makes the syntax anew. A name that the profile
    // lacks is kept with a NULL feature and replaced once a profile has it. Replacing overwrites
    // the entry in place, so a reference returned earlier then shows the new syntax.
    if (known == made.end() || known->second.feature.get() != feature.get())
        known = made.insert_or_assign(std::string(name), Made{Retained(feature.get()), FeatureSyntax(feature)}).first;
    return known->second.syntax;
}

Feature::Feature(const FeatureRow& row, DictionaryView profileFeature) : row(row), syntax(profileFeature)
{
    // Goes through the same translation as a value read from the ticket, so a default that the
    // element has no key or table entry for is not stored either.
    if (const auto& usual = syntax.defaultValue())
        storedDefault = ToStore(*usual, row.element);
}

std::vector<Feature> ResolveFeatures(std::span<const DictionaryView> profileFeatures)
{
    std::vector<Feature> features;
    for (const DictionaryView feature : profileFeatures) {
        const auto row = std::ranges::find(ZUMTFeatures, feature.string("ID").value_or(""), &FeatureRow::id);
        // Features without a row are dropped silently; the rest keep the order in which they came.
        if (row != ZUMTFeatures.end())
            features.emplace_back(*row, feature);
    }
    return features;
}

void ZUMTImportFeature(const Feature& feature, const _ZUMTImportFeatureContext& context)
{
    Dictionary values = GroupDictionary(context, feature.row.group);
    feature.row.read(feature, context, values);
}

std::optional<SyntaxCategory> ZUMTImportFeatureOneToOne(const Feature& feature,
                                                        const _ZUMTImportFeatureContext& context, Dictionary& values,
                                                        std::string_view otherPath)
{
    const OneToOne& element = feature.row.element;
    // Another path changes only where the value is read; the keys and the keyword table remain the
    // element's own.
    const ZUMTNode node = ZUMTImportGetNode(context.group, otherPath.empty() ? element.path : otherPath);
    if (const auto found = feature.syntax.valueOf(node)) {
        const FeatureValue value = feature.syntax.preferringKeyword(*found);
        // A value that the profile allows can still lack a key or a table entry here. It then
        // falls through to the default, like an invalid one.
        if (Store(ToStore(value, element), element, context.jobContext, values))
            return value.category;
    }
    Store(feature.storedDefault, element, context.jobContext, values);
    // Answers nothing even when a default was stored, so that a caller can tell a value of the
    // ticket from a fallback. Without a default, `values` stays untouched.
    return std::nullopt;
}

void ReadOneToOne(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ZUMTImportFeatureOneToOne(feature, context, values);
}

Dictionary GroupDictionary(const _ZUMTImportFeatureContext& context, FeatureGroup group)
{
    if (group == FeatureGroup::Top)
        return context.values;
    // A reference into the fixed array, which stays valid while FindGroupDictionary fills another
    // slot, as ColorCast does with FullColor.
    Ref<CFMutableDictionaryRef>& known = context.groups[static_cast<size_t>(group)];
    if (!known)
        known = FindGroupDictionary(context, group).ref();
    return Dictionary(known);
}
