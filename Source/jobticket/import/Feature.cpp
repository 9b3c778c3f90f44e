#include "jobticket/import/Feature.h"

#include "jobticket/JobTicketKeys.h"
#include "panels/imageoptions/ImageOptionsKeys.h"
#include "paperoutput/PaperOutputKeys.h"
#include "specialpages/SpecialPagesKeys.h"

namespace {

Dictionary Nested(const Dictionary& outer, std::string_view key)
{
    return Dictionary(Retained(CFDictionaryGetDictionaryOrCreate(outer.ref(), key)));
}

bool Store(const FeatureValue& value, const OneToOne& element, JobContext jobContext, Dictionary& values)
{
    const auto set = [&](const char* key, const Value& stored) {
        if (key)
            values.set(element.pageKey && jobContext != kJobContextJob ? element.pageKey : key, stored);
        return key != nullptr;
    };
    if (value.category == SyntaxCategory::Name)
        return set(element.nameKey, value.text);
    if (value.category == SyntaxCategory::Number)
        return set(element.numberKey, value.number);
    const auto code = ValueForKeyword(element.keywords, value.text);
    return code && set(element.keywordKey, *code);
}

}  // namespace

std::vector<Feature> ResolveFeatures(std::span<const DictionaryView> profileFeatures)
{
    std::vector<Feature> features;
    for (const DictionaryView feature : profileFeatures) {
        const auto row = std::ranges::find(ZUMTFeatures, feature.string("ID").value_or(""), &FeatureRow::id);
        if (row != ZUMTFeatures.end())
            features.push_back({*row, FeatureSyntax(feature)});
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
    const ZUMTNode node = ZUMTImportGetNode(context.group, otherPath.empty() ? element.path : otherPath);
    if (const auto found = feature.syntax.valueOf(node)) {
        const FeatureValue value = feature.syntax.preferringKeyword(*found);
        if (Store(value, element, context.jobContext, values))
            return value.category;
    }
    if (const auto& usual = feature.syntax.defaultValue())
        Store(*usual, element, context.jobContext, values);
    return std::nullopt;
}

void ReadOneToOne(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ZUMTImportFeatureOneToOne(feature, context, values);
}

Dictionary GroupDictionary(const _ZUMTImportFeatureContext& context, FeatureGroup group)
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
        return Nested(GroupDictionary(context, FeatureGroup::FullColor), FullColorKey::kColorCast);
    case FeatureGroup::JobType:
        return Nested(context.values, kJobTypeKey);
    case FeatureGroup::BackgroundForms:
        return Nested(context.values, kBackgroundFormsOptionsKey);
    default:
        return context.values;
    }
}
