// The sets of finishings and of offsets.
#include "jobticket/Settings.h"
#include "jobticket/import/features/KeywordMaps.h"
#include "jobticket/import/features/Readers.h"
#include "paperoutput/finishing/trimmer/TrimRange.h"
#include "services/plugin/Hooks.h"
#include "services/ticket/Ticket.h"

namespace {

// A custom finishing is the one that a finishings collection names.
constexpr char kFinishingTemplatePath[] = ".finishings-col.finishing-template";

std::vector<ZUMTNode> Members(const Feature& feature, const _ZUMTImportFeatureContext& context)
{
    // Empty when the job has no element at the path, so the loops over it do not run and their
    // callers keep kUnset.
    return ZUMTImportGetMembers(context.group, feature.row.element.path);
}

// Of the last member that the map knows.
SInt32 MemberValue(const Feature& feature, const _ZUMTImportFeatureContext& context, KeywordMap map)
{
    // A member that the map does not know leaves the value as it is: a known keyword followed by
    // an unknown one still gives the known one's value.
    SInt32 value = kUnset;
    for (const ZUMTNode member : Members(feature, context))
        value = ValueForKeyword(map, feature.syntax.keywordOf(member)).value_or(value);
    return value;
}

// Whether the trim dialog would take the width, in 1/100 mm, for the page; that of a page of unknown size is taken.
bool TrimsThePage(SInt32 width)
{
    const auto paper = GetPageFormatPaperSize(GetCurrentPrintSession());
    // Dividing by 100.0 keeps the fraction: 29750 becomes 297.5 mm.
    return !paper || TrimRange::ForPaper(paper->height).accepts(width / 100.0);
}

bool IsStapling(SInt32 choice)
{
    return choice == kFinishing1Staple || choice == kFinishing2Staples || choice == kFinishingCenterStaple;
}

SInt32 WithZFold(SInt32 choice)
{
    // The combined choice no longer tells one staple from two; that remains in the staple keys.
    if (IsStapling(choice))
        return kFinishingStapleAndZFold;
    if (choice == kFinishingStapleAndPunch)
        return kFinishingStaplePunchAndZFold;
    // Any other choice, kUnset included, gives way to the plain Z fold.
    return choice == kFinishingHolePunch ? kFinishingPunchAndZFold : kFinishingZFoldHalfSheet;
}

}  // namespace

void ReadStaple(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    // The same set is read once for each key. A key whose map finds nothing is still stored, as
    // kUnset, so a value already in `values` does not survive.
    values.set(kFinishingStaple1Key, MemberValue(feature, context, ZUMTStaple1Map));
    values.set(kFinishingStaple2Key, MemberValue(feature, context, ZUMTStaple2Map));
    values.set(kFinishingStapleCenterKey, MemberValue(feature, context, ZUMTStapleCenterMap));
}

void ReadFold(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    values.set(kFinishingFoldKey, MemberValue(feature, context, ZUMTFoldMap));
    // The Z fold has a key of its own because ComputeFinishingOptionKey can combine it with
    // staples and punching, while the other folds replace them.
    values.set(kFinishingZFoldKey, MemberValue(feature, context, ZUMTZFoldMap));
}

void ReadFinishingMember(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    values.set(feature.row.element.keywordKey, MemberValue(feature, context, feature.row.element.keywords));
}

// An instruction that is empty, or too long for the profile, still asks for a custom finishing.
void ReadCustomFinishing(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const ZUMTNode named = ZUMTImportGetNode(context.group, kFinishingTemplatePath);
    const auto isValid = [&](ZUMTNode member) { return feature.syntax.valueOf(member).has_value(); };
    // A missing template gives NULL, whose syntax is Unknown, so it counts as not named.
    const bool isNamed = ZUMTImportGetNodeSyntax(named) == SyntaxCategory::Name;
    if (!isNamed && !std::ranges::any_of(Members(feature, context), isValid))
        return;
    const auto name = isNamed ? feature.syntax.valueOf(named) : std::nullopt;
    values.set(kFinishingCustomKey, name ? name->text : "");
    values.set(kFinishingOptionsKey, kFinishingCustom);
}

void ReadFinishingChoice(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    // Nothing is stored for kUnset, because the key is shared: it would wipe out a choice that the
    // custom or coil punch reader has made.
    if (const SInt32 choice = MemberValue(feature, context, ZUMTFinishingChoiceMap); choice != kUnset)
        values.set(kFinishingOptionsKey, choice);
}

void ReadCoilPunch(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const SInt32 edge = MemberValue(feature, context, ZUMTCoilPunchMap);
    // The edge has its own key and is stored even when unset; the shared choice below changes only
    // when there is an edge.
    values.set(kFinishingCoilPunchKey, edge);
    if (edge != kUnset)
        values.set(kFinishingOptionsKey, kFinishingCoilPunch);
}

// Booklet making that a file leaves out is off.
void ReadSquareFold(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    if (!ZUMTImportFeatureOneToOne(feature, context, values))
        values.set(kFinishingSquareFoldKey, kSwitchedOff);
}

// In 1/100 mm. A width of nothing trims nothing, and one that the trim dialog would refuse is not taken.
void ReadTrim(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const std::string booklet(feature.row.element.path);
    const auto width = feature.syntax.valueOf(ZUMTImportGetNode(context.group, booklet + ".booklet-trim-width"));
    // The width is tested for presence before it is used, and the page size is asked for only once
    // the rest has passed.
    const bool trims =
        feature.syntax.keywordOf(ZUMTImportGetNode(context.group, booklet + ".booklet-trim-type")) == "TrimWidth" &&
        width && width->category == SyntaxCategory::Number && width->number > 0 && TrimsThePage(width->number);
    values.set(kFinishingTrimLengthKey, trims ? width->number : kSwitchedOff);
}

void ReadOffset(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    SInt32 offset = kUnset;
    for (const ZUMTNode member : Members(feature, context)) {
        const std::string_view keyword = feature.syntax.keywordOf(member);
        // "Set" and "Subset" add up in either order, and once both are there a repeated one
        // changes nothing. "None" clears what came before it, but a later member counts again:
        // "Set", "None", "Subset" ends as kOffsetSubsets.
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
    // The call also stores the number itself; its answer becomes a flag of 1 or 0.
    values.set(kFinishingOffsetEnableSubsetKey,
               SInt32{ZUMTImportFeatureOneToOne(feature, context, values).has_value()});
}

// Folds the separate finishing keys into one choice, so it has to run after the readers that fill
// them. The order of the tests matters, as each step builds on or overrides the one before. One
// staple with punching and a Z fold goes from kFinishing1Staple through kFinishingStapleAndPunch
// to kFinishingStaplePunchAndZFold; a binding would then replace all of that.
void ComputeFinishingOptionKey(Dictionary& settings)
{
    // Starts from what the custom, choice or coil punch reader stored, which stands if none of the
    // keys below is given.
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
    // Comes last, so a fold outranks even a binding.
    if (const auto fold = GivenSetting(settings, kFinishingFoldKey))
        choice = fold == kFoldBookletAndStaple ? kFinishingBooklet : kFinishingFold;
    settings.set(kFinishingOptionsKey, choice);
}
