// The sets of finishings and of offsets.
#include "jobticket/Settings.h"
#include "jobticket/import/features/KeywordMaps.h"
#include "jobticket/import/features/Readers.h"

namespace {

std::vector<ZUMTNode> Members(const Feature& feature, const _ZUMTImportFeatureContext& context)
{
    return ZUMTImportGetMembers(context.group, feature.row.element.path);
}

bool HasMember(const Feature& feature, const _ZUMTImportFeatureContext& context, std::string_view keyword)
{
    return std::ranges::any_of(Members(feature, context),
                               [&](ZUMTNode member) { return feature.syntax.keywordOf(member) == keyword; });
}

// Of the last member that the map knows.
SInt32 MemberValue(const Feature& feature, const _ZUMTImportFeatureContext& context, KeywordMap map)
{
    SInt32 value = kUnset;
    for (const ZUMTNode member : Members(feature, context))
        value = ValueForKeyword(map, feature.syntax.keywordOf(member)).value_or(value);
    return value;
}

bool IsStapling(SInt32 choice)
{
    return choice == kFinishing1Staple || choice == kFinishing2Staples || choice == kFinishingCenterStaple;
}

SInt32 WithZFold(SInt32 choice)
{
    if (IsStapling(choice))
        return kFinishingStapleAndZFold;
    if (choice == kFinishingStapleAndPunch)
        return kFinishingStaplePunchAndZFold;
    return choice == kFinishingHolePunch ? kFinishingPunchAndZFold : kFinishingZFoldHalfSheet;
}

}  // namespace

void ReadStaple(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    values.set(kFinishingStaple1Key, MemberValue(feature, context, ZUMTStaple1Map));
    values.set(kFinishingStaple2Key, MemberValue(feature, context, ZUMTStaple2Map));
    values.set(kFinishingStapleCenterKey, MemberValue(feature, context, ZUMTStapleCenterMap));
}

void ReadFold(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    values.set(kFinishingFoldKey, MemberValue(feature, context, ZUMTFoldMap));
    values.set(kFinishingZFoldKey, MemberValue(feature, context, ZUMTZFoldMap));
}

void ReadFinishingMember(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    values.set(feature.row.element.keywordKey, MemberValue(feature, context, feature.row.element.keywords));
}

void ReadCustomFinishing(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const auto isValid = [&](ZUMTNode member) { return feature.syntax.valueOf(member).has_value(); };
    if (std::ranges::any_of(Members(feature, context), isValid)) {
        values.set(kFinishingCustomKey, "");
        values.set(kFinishingOptionsKey, kFinishingCustom);
    }
}

void ReadSignatureBooklet(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    if (HasMember(feature, context, "SBM"))
        values.set(kFinishingOptionsKey, kFinishingSignatureBooklet);
}

void ReadOffset(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    SInt32 offset = kUnset;
    for (const ZUMTNode member : Members(feature, context)) {
        const std::string_view keyword = feature.syntax.keywordOf(member);
        const bool hasBoth = offset == kOffsetSetsAndSubsets;
        if (keyword == "None")
            offset = kOffsetNone;
        else if (keyword == "Set")
            offset = hasBoth || offset == kOffsetSubsets ? kOffsetSetsAndSubsets : kOffsetSets;
        else if (keyword == "Subset")
            offset = hasBoth || offset == kOffsetSets ? kOffsetSetsAndSubsets : kOffsetSubsets;
    }
    values.set(kFinishingOffsetKey, offset);
}

// The flag is stored either way: the subsets of the job before must not cut up a job that has none.
void ReadPagesPerSubset(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    values.set(kFinishingOffsetEnableSubsetKey,
               SInt32{ZUMTImportFeatureOneToOne(feature, context, values).has_value()});
}

void ComputeFinishingOptionKey(Dictionary& settings)
{
    SInt32 choice = settings.integer(kFinishingOptionsKey).value_or(kUnset);
    if (GivenSetting(settings, kFinishingStaple1Key))
        choice = kFinishing1Staple;
    if (GivenSetting(settings, kFinishingStaple2Key))
        choice = kFinishing2Staples;
    if (GivenSetting(settings, kFinishingStapleCenterKey))
        choice = kFinishingCenterStaple;
    if (GivenSetting(settings, kFinishingHolePunchKey))
        choice = IsStapling(choice) ? kFinishingStapleAndPunch : kFinishingHolePunch;
    if (GivenSetting(settings, kFinishingZFoldKey))
        choice = WithZFold(choice);
    if (GivenSetting(settings, kFinishingBindKey))
        choice = kFinishingBind;
    if (const auto fold = GivenSetting(settings, kFinishingFoldKey))
        choice = fold == kFoldBookletAndStaple ? kFinishingBooklet : kFinishingFold;
    settings.set(kFinishingOptionsKey, choice);
}
