/*
 * Puts a job's finishing into words, one line after another, in a Summary that is handed from
 * helper to helper. CreateFinishingString has the main finishing written first, then the offset,
 * and the remaining lines only where their setting is on. Tables turn stored values into
 * localization keys. A value that has no row in a KeywordRow table gives a NULL key and so no
 * line, which is how the main finishing can come out empty.
 */
#include "paperoutput/finishing/display/FinishingSummary.h"

#include "paperoutput/finishing/PlacedFinishing.h"
#include "platform/foundation/Locale.h"
#include "services/settings/Localization.h"

namespace {

constexpr _SettingMap kOffsets[] = {
    {"PrinterDefault", kOffsetPrinterDefault},
    {"None", kOffsetNone},
    {"OffsetEachSet", kOffsetSets},
    {"OffsetEachSubset", kOffsetSubsets},
    {"OffsetEachSetSubset", kOffsetSetsAndSubsets},
};

// Serves both kFinishingTriFold and kFinishingFold. A booklet has its own table because
// kFoldBooklet reads differently there: "Booklet Fold" instead of "BiFoldMultipleInside".
constexpr KeywordRow kFolds[] = {
    {"FoldCFold", kFoldCTriFold},
    {"FoldZFold", kFoldZTriFold},
    {"Z Fold Half Sheet", kFoldZHalfSheet},
    {"BiFoldSingleInside", kFoldBiFoldInside},
    {"BiFoldSingleOutside", kFoldBiFoldOutside},
    {"BiFoldMultipleInside", kFoldBooklet},
    {"BiFoldMultipleOutside", kFoldBiFoldMultipleOutside},
    {"CTriFoldInside", kFoldCInside},
    {"CTriFoldOutside", kFoldCOutside},
    {"ZTriFoldInside", kFoldZInside},
    {"ZTriFoldOutside", kFoldZOutside},
};
constexpr KeywordRow kBookletFolds[] = {{"Booklet Fold", kFoldBooklet}, {"Booklet FoldStaple", kFoldBookletAndStaple}};
constexpr KeywordRow kBindings[] = {{"BindLT", kBindLeft}, {"BindRB", kBindRight}};
constexpr KeywordRow kCoilPunches[] = {{"CoilPunchLT", kCoilPunchLeft}, {"CoilPunchRB", kCoilPunchRight}};
constexpr KeywordRow kZFolds[] = {{"ZFoldLeftBind", kZFoldLeftBind}, {"ZFoldRightBind", kZFoldRightBind}};
constexpr KeywordRow kSquareFolds[] = {
    {"MoreSquare", kSquareFoldMore}, {"MyNormal", kSquareFoldNormal}, {"LessSquare", kSquareFoldLess}};

struct Summary {
    CFBundleRef bundle;
    std::string text = {};

    std::string localized(std::string_view key) const { return Localized(bundle, key); }
    // The newline goes before a line, not after it, so the text never needs trimming: adding "A"
    // and then "B" gives "A\nB".
    void add(std::string_view line) { text.append(text.empty() ? "" : "\n").append(line); }
    // A NULL key adds no line.
    void addKey(const char* key)
    {
        if (key)
            add(localized(key));
    }
};

void AddStaplesAndHoles(Summary& summary, const Placement& staples, const Placement& holes)
{
    // Places are compared by address. The first test keeps two missing places from counting as the
    // same one, which would lead to reading through NULL. A shared place is named once, below both
    // kinds.
    if (staples.place && staples.place == holes.place) {
        summary.add(Format("%@, %@", summary.localized(staples.kind->key), summary.localized(holes.kind->key)));
        summary.addKey(staples.place->key);
        return;
    }
    // Kind and place are tested separately, so a kind whose place is not known still gets its own
    // line.
    for (const auto& [kind, place] : {staples, holes}) {
        summary.addKey(kind ? kind->key : nullptr);
        summary.addKey(place ? place->key : nullptr);
    }
}

void AddMainFinishing(Summary& summary, const FinishingSettings& settings)
{
    switch (settings.finishingOptions) {
    case kFinishingNone:
        return summary.addKey("None");
    case kFinishingSignatureBooklet:
        return summary.addKey("SignatureBooklet");
    case kFinishingCustom:
        // The custom text is added as it is; only the words before it are localized.
        return summary.add(summary.localized("CustomFinishing") + settings.customFinishing);
    case kFinishingBind:
        return summary.addKey(KeywordForValue(kBindings, settings.bindValue));
    case kFinishingTriFold:
    case kFinishingFold:
        return summary.addKey(KeywordForValue(kFolds, settings.foldValue));
    case kFinishingBooklet:
        return summary.addKey(KeywordForValue(kBookletFolds, settings.foldValue));
    case kFinishingCoilPunch:
        return summary.addKey(KeywordForValue(kCoilPunches, settings.coilPunchValue));
    default:
        // If there are neither staples nor holes to name and no Z fold follows, the text stays
        // empty and CreateFinishingString fills in the printer default.
        AddStaplesAndHoles(summary, StaplesOf(settings), HolesOf(settings));
        if (IncludesZFoldHalfSheet(settings.finishingOptions))
            summary.addKey(KeywordForValue(kZFolds, settings.zFoldValue));
    }
}

void AddOffset(Summary& summary, SInt32 offset)
{
    // An offset without a row reads as the printer default, so the line is never left without a
    // value.
    const std::string_view key = LocalizedKeyForTicketValue(kOffsets, offset);
    summary.add(summary.localized("Offset") + summary.localized(key.empty() ? "PrinterDefault" : key));
}

std::string PadsLine(const PadSettings& pads)
{
    // An unset number is left out of the line. With 5 pads of 50 pages, both set give "5 Pads, 50
    // Pages Per Pad", an unset pad number gives "50 Pages Per Pad", and both unset give "Pads
    // Enabled".
    if (pads.padNumberUnset)
        return pads.padPagesUnset ? "Pads Enabled" : Format("%d Pages Per Pad", pads.pagesPerPad);
    if (pads.padPagesUnset)
        return Format("%d Pads", pads.numberOfPads);
    return Format("%d Pads, %d Pages Per Pad", pads.numberOfPads, pads.pagesPerPad);
}

// The steps between the named ones are counted from normal.
void AddSquareFold(Summary& summary, SInt32 value)
{
    // The named values lie within the range too, so they have to be tried first. The number counts
    // towards kSquareFoldMore, the low end: one below normal shows as 1, one above as -1. A value
    // outside the range adds no line.
    if (const char* key = KeywordForValue(kSquareFolds, value))
        summary.add(Format("%@: %@", summary.localized("SquareFold"), summary.localized(key)));
    else if (Range{kSquareFoldMore, kSquareFoldLess}.contains(value))
        summary.add(Format("%@: %d", summary.localized("SquareFold"), kSquareFoldNormal - value));
}

// What the ticket says, which may be shorter than what was typed in inches by a part of a hundredth of a millimetre.
void AddTrim(Summary& summary, const SquareFoldAndTrim& settings)
{
    // The ticket holds hundredths of a millimetre: 21050 becomes 210.5.
    const double millimeters = settings.trimLengthValue / 100.0;
    summary.add(Format("%@ %@ mm", summary.localized("TrimmedLength"), LocaleFormatNumber(millimeters, kTrimDecimals)));
}

}  // namespace

// With constinit the map is ready before any dynamic initializer runs, so initializers elsewhere
// may use it.
constinit const SettingMap OffsetMap = kOffsets;

std::string CreateFinishingString(const _PaperOutputContext& context)
{
    Summary summary{context.bundle};
    AddMainFinishing(summary, context);
    // This has to come before the lines below, since it takes empty text to mean that the main
    // finishing had nothing to say.
    if (summary.text.empty())
        summary.addKey("PrinterDefault");

    if (context.isLaidOut())
        summary.addKey("Booklet Layout");
    if (context.slipSheet == kSlipSheetsOn)
        summary.addKey("SlipSheet");
    AddOffset(summary, context.offsetValue);
    if (context.padEnabled)
        summary.add(PadsLine(context));
    if (context.squareFoldEnabled)
        AddSquareFold(summary, context.squareFoldValue);
    if (context.trimEnabled)
        AddTrim(summary, context);
    return summary.text;
}
