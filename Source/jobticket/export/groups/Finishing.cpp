// Slip sheets, finishing and offset.
#include <cstdio>

#include "jobticket/JobTicketKeys.h"
#include "jobticket/Settings.h"
#include "jobticket/export/Commands.h"
#include "jobticket/export/groups/Groups.h"
#include "services/settings/SettingMap.h"

namespace {

// One thing that the finisher does.
struct Option {
    // -1 means that nothing is chosen. WriteBookletMaking also looks fold types up by this number.
    SInt32 number = -1;                 // as the diagnostics name it
    std::optional<SInt32> member = {};  // in the set of finishings

    // Goes by the number and not by the member: kPunchAnywhere has no member, yet counts as
    // chosen.
    explicit operator bool() const { return number != -1; }
    // Compares both fields, which tells apart options that share a member, such as kBookletFold
    // and kSeveralSheetsInside, both 111.
    bool operator==(const Option&) const = default;
};

struct OptionRow {
    SInt32 ticketValue;
    Option option;
};

constexpr Option kBookletStaple{7, 110};
constexpr Option kNoFinishing{9, 3};
constexpr Option kBookletFold{10, 111};
constexpr Option kSignatureBooklet{15, 13};
constexpr Option kSingleSheetInside{21, 1003};
constexpr Option kSingleSheetOutside{22, 1004};
constexpr Option kSeveralSheetsInside{23, 111};
// Has no member, so the set of finishings gets only the number of holes for it.
constexpr Option kPunchAnywhere{38};

constexpr OptionRow kStaples[] = {
    {kStapleTopLeft, {0, 20}},      {kStapleBottomLeft, {2, 21}},    {kStapleTopRight, {1, 22}},
    {kStapleBottomRight, {20, 23}}, {kTwoStaplesLeft, {3, 28}},      {kTwoStaplesTop, {4, 29}},
    {kTwoStaplesBottom, {5, 31}},   {kTwoStaplesRight, {6, 30}},     {kCenterStapleLeft, {16, 32}},
    {kCenterStapleTop, {17, 33}},   {kCenterStapleBottom, {18, 35}}, {kCenterStapleRight, {19, 34}},
};
constexpr OptionRow kBindings[] = {{kBindLeft, {13, 50}}, {kBindRight, {14, 52}}};
constexpr OptionRow kTriFolds[] = {{kFoldCTriFold, {11, 1000}}, {kFoldZTriFold, {12, 1001}}};
constexpr OptionRow kFolds[] = {
    {kFoldBiFoldInside, kSingleSheetInside},
    {kFoldBiFoldOutside, kSingleSheetOutside},
    {kFoldBooklet, kSeveralSheetsInside},
    {kFoldBiFoldMultipleOutside, {24, 110}},
    {kFoldCInside, {27, 1000}},
    {kFoldCOutside, {28, 1005}},
    {kFoldZInside, {29, 1001}},
    {kFoldZOutside, {30, 1012}},
};
constexpr OptionRow kZFolds[] = {{kZFoldLeftBind, {25, 1011}}, {kZFoldRightBind, {26, 1008}}};
constexpr OptionRow kPunches[] = {
    {kPunchLeft, {31, 93}}, {kPunchTop, {32, 94}}, {kPunchBottom, {33, 96}}, {kPunchRight, {34, 95}}};
constexpr OptionRow kHoleCounts[] = {{kTwoHoles, {35, 90}}, {kThreeHoles, {36, 91}}, {kFourHoles, {37, 92}}};

// Only these two positions have a member; for any other value no coil punch is written.
constexpr CodeRow kCoilPunchMembers[] = {{kCoilPunchLeft, 254}, {kCoilPunchRight, 256}};
// The scale runs from kSquareFoldMore to kSquareFoldLess, and the steps between are counted from
// the nearer end.
constexpr KeywordRow kSquareFolds[] = {
    {"none", kSwitchedOff},        {"high-2", kSquareFoldMore},    {"high-1", kSquareFoldMore + 1},
    {"normal", kSquareFoldNormal}, {"low-1", kSquareFoldLess - 1}, {"low-2", kSquareFoldLess},
};
// kOffsetNone has a row as well, so it is written as "none", unlike a missing offset, which writes
// nothing.
constexpr CodeRow kOffsets[] = {
    {kOffsetNone, kZUmtNoOffset},
    {kOffsetSets, kZUmtOffsetSet},
    {kOffsetSubsets, kZUmtOffsetSubset},
    {kOffsetSetsAndSubsets, kZUmtOffsetBoth},
};

Option OptionFor(std::span<const OptionRow> rows, SInt32 ticketValue)
{
    const auto row = std::ranges::find(rows, ticketValue, &OptionRow::ticketValue);
    // The empty Option tests as false and has no member, so callers can pass it on without a
    // check.
    return row == rows.end() ? Option() : row->option;
}

// The ticket keeps the values of features that are no longer chosen; `choice` says which count.
struct TicketValues {
    // Settings that are missing or left to the printer all become kNotChosen here, which spares
    // the functions below any optional values.
    explicit TicketValues(DictionaryView settings)
        : choice(FinishingValue(settings, kFinishingOptionsKey)),
          zFold(FinishingValue(settings, kFinishingZFoldKey)),
          staple(StapleValue(settings)),
          holePunch(FinishingValue(settings, kFinishingHolePunchKey)),
          fold(FinishingValue(settings, kFinishingFoldKey)),
          bind(FinishingValue(settings, kFinishingBindKey)),
          booklet(FinishingValue(settings, kBookletFoldStapleKey))
    {}

    SInt32 choice, zFold, staple, holePunch, fold, bind, booklet;
};

// What is to be written once `choice` has ruled out stale values. An option that does not apply
// stays empty, and an absent templateName lets the separate options count.
struct _FINISHINGDATA {
    Option staple;
    Option fold;
    Option punch;
    Option holeCount;
    std::optional<std::string> templateName;
    SInt32 coilPunch = kNotChosen;
    SInt32 squareFold = 0;
    SInt32 trimWidth = 0;
};

Option StapleOption(const TicketValues& values)
{
    switch (values.choice) {
    case kFinishingPrinterDefault:
        // The booklet's staple comes from a different key in each case: from `booklet` under the
        // printer's default, and from `fold` once a booklet or fold is chosen.
        return values.booklet == kBookletFoldAndStaple ? kBookletStaple : Option();
    case kFinishingBooklet:
    case kFinishingFold:
        return values.fold == kFoldBookletAndStaple ? kBookletStaple : Option();
    default:
        // The test on the choice keeps a staple position left over from an earlier choice out of
        // the ticket.
        return IncludesStaples(values.choice) ? OptionFor(kStaples, values.staple) : Option();
    }
}

Option FoldOption(const TicketValues& values)
{
    switch (values.choice) {
    case kFinishingPrinterDefault:
        return values.booklet == kBookletFoldOnly ? kBookletFold : Option();
    case kFinishingNone:
        // No finishing is an option of its own, with member 3, so the set is still written. An
        // empty Option would leave it out.
        return kNoFinishing;
    case kFinishingSignatureBooklet:
        return kSignatureBooklet;
    case kFinishingBind:
        return OptionFor(kBindings, values.bind);
    case kFinishingTriFold:
        return OptionFor(kTriFolds, values.fold);
    case kFinishingBooklet:
    case kFinishingFold:
        // kFoldBookletAndStaple has no row in kFolds and gives an empty fold; StapleOption covers
        // that case.
        return OptionFor(kFolds, values.fold);
    default:
        return IncludesZFoldHalfSheet(values.choice) ? OptionFor(kZFolds, values.zFold) : Option();
    }
}

// Nothing when the choice is not one that punches.
std::optional<Option> PunchOption(const TicketValues& values)
{
    switch (values.choice) {
    case kFinishingHolePunch:
        return OptionFor(kPunches, values.holePunch);
    case kPunchLeft:
    case kPunchTop:
    case kPunchBottom:
    case kPunchRight:
        // The choice itself names the side here, so it is looked up in place of the hole punch
        // setting.
        return OptionFor(kPunches, values.choice);
    case kFinishingStapleAndPunch:
    case kFinishingStaplePunchAndZFold:
    case kFinishingPunchAndZFold:
        // The hole punch setting can hold kFinishingStapleAndPunch in place of a side. Other
        // values are looked up as sides, and an unknown one gives an empty Option.
        return values.holePunch == kFinishingStapleAndPunch ? kPunchAnywhere : OptionFor(kPunches, values.holePunch);
    default:
        return std::nullopt;
    }
}

_FINISHINGDATA FillFinishingData(DictionaryView settings, const TicketValues& values)
{
    _FINISHINGDATA finishing;
    finishing.staple = StapleOption(values);
    finishing.fold = FoldOption(values);
    // Tests whether the choice punches at all, not whether a side was found. With an unknown side
    // the hole count is still filled in for the diagnostics, but WriteFinishingSet keeps it out of
    // the ticket.
    if (const auto punch = PunchOption(values)) {
        finishing.punch = *punch;
        // Three holes, member 91, are assumed when the setting is missing.
        finishing.holeCount =
            OptionFor(kHoleCounts, settings.integer(kFinishingHolePunchOptionsKey).value_or(kThreeHoles));
    }
    // Read for the custom choice only, because a template name takes the place of all the separate
    // options.
    if (values.choice == kFinishingCustom)
        finishing.templateName = settings.string(kFinishingCustomKey);
    if (values.choice == kFinishingCoilPunch)
        finishing.coilPunch = FinishingValue(settings, kFinishingCoilPunchKey);
    // Both values are brought to kSwitchedOff as their fallback, since that is what the writers
    // compare them with.
    finishing.squareFold = ValueOr(settings.integer(kFinishingSquareFoldKey).value_or(0), kSwitchedOff);
    finishing.trimWidth = ValueOr(settings.integer(kFinishingTrimLengthKey).value_or(0), kSwitchedOff);
    return finishing;
}

void WriteFinishingSet(const ZUmtWriteContext& out, const _FINISHINGDATA& finishing)
{
    std::fprintf(stderr,
                 "DEBUG: WriteZUmtFinishing: nStapleOptions = %d, nFoldOptions = %d, nHolePunchOptions = %d, "
                 "nHolePunchNumHoles = %d\n",
                 finishing.staple.number, finishing.fold.number, finishing.punch.number, finishing.holeCount.number);
    const auto members = out.set("finishings");
    // Options without a member write nothing. A staple at the top left with three holes punched on
    // the left gives 20 and 93 here, then 91 for the holes.
    for (const Option& option : {finishing.staple, finishing.fold, finishing.punch})
        members.enumeration("value", option.member);
    if (finishing.punch)
        members.enumeration("value", finishing.holeCount.member);
}

void WriteBookletMaking(const ZUmtWriteContext& out, const _FINISHINGDATA& finishing)
{
    static constexpr char kSeveralSheets[] = "short-edge-n-sheet-convex";
    // Keyed by the number, because the member would be ambiguous: kBookletFold and
    // kSeveralSheetsInside share 111, and only the latter has a row here.
    constexpr KeywordRow kFoldTypes[] = {
        {"short-edge-single-sheet-concave", kSingleSheetInside.number},
        {"short-edge-single-sheet-convex", kSingleSheetOutside.number},
        {kSeveralSheets, kSeveralSheetsInside.number},
    };
    const bool isStapled = finishing.staple == kBookletStaple;
    const bool isTrimmed = finishing.trimWidth != kSwitchedOff;

    // Must be declared before `booklet`, so that it is destroyed after it and the end tags nest.
    const auto finishings = out.collection("finishings-col");
    const auto booklet = finishings.collection("booklet-making");
    booklet.keyword("booklet-fold-type", KeywordForValue(kFoldTypes, finishing.fold.number));
    // Does not double the fold type above: wherever StapleOption yields kBookletStaple, FoldOption
    // yields an empty fold, which has no row in the table.
    if (isStapled)
        booklet.keyword("booklet-fold-type", kSeveralSheets);
    booklet.keyword("booklet-square-fold-type", KeywordForValue(kSquareFolds, finishing.squareFold));
    if (finishing.fold == kSeveralSheetsInside)
        booklet.keyword("booklet-staple-type", "none");
    if (isStapled)
        booklet.keyword("booklet-staple-type", "standard");
    booklet.keyword("booklet-trim-type", isTrimmed ? "trim-width" : "none");
    // The width is written even without trimming, as 0, so that the internal kSwitchedOff does not
    // reach the ticket.
    booklet.integer("booklet-trim-width", isTrimmed ? finishing.trimWidth : 0);
}

void WriteZUmtFinishing(const ZUmtWriteContext& out, const _FINISHINGDATA& finishing)
{
    // A set of its own, complete before the finishings below are begun.
    if (const auto member = Translate(kCoilPunchMembers, finishing.coilPunch))
        out.set("finishings").enumeration("value", member);

    // A template excludes the separate options, so the two are never written together.
    if (finishing.templateName)
        out.collection("finishings-col").name("finishing-template", finishing.templateName);
    else if (finishing.staple || finishing.fold || finishing.punch)
        WriteFinishingSet(out, finishing);

    // Either setting is enough to write the collection; the one that is switched off then appears
    // in it as "none". This is independent of the template and the options above.
    if (finishing.squareFold != kSwitchedOff || finishing.trimWidth != kSwitchedOff)
        WriteBookletMaking(out, finishing);
}

void WriteSlipSheets(const ZUmtWriteContext& out, DictionaryView settings)
{
    const auto slipSheet = settings.integer(kFinishingSlipSheetKey);
    if (slipSheet)
        std::fputs("DEBUG: ************ SLIPSHEET ************\n", stderr);
    // A missing setting differs from kSlipSheetsOn too, so it also ends here.
    if (slipSheet != kSlipSheetsOn)
        return;
    std::fputs("DEBUG: ************** SLIPSHEET ON ****************\n", stderr);
    WriteZUmtCommands(out, ZUmtCommand::SeparatorSheets, slipSheet);
}

void WriteZUMTOffset(const ZUmtWriteContext& out, DictionaryView settings)
{
    const auto offset = settings.integer(kFinishingOffsetKey);
    if (!offset)
        return;
    WriteZUmtCommands(out, ZUmtCommand::JobOffset, Translate(kOffsets, offset));
    // The subset size needs its own switch to be on, and does not depend on which kind of offset
    // is chosen.
    if (FinishingValue(settings, kFinishingOffsetEnableSubsetKey))
        WriteZUmtCommands(out, ZUmtCommand::PagesPerSubset,
                          FinishingValue(settings, kFinishingOffsetPagesPerSubsetKey));
}

}  // namespace

void WriteZUMTFinishing(const ZUmtWriteContext& out, DictionaryView settings)
{
    // Read once, so that the trace shows the same values that the finishing is made from.
    const TicketValues values(settings);
    std::fprintf(stderr,
                 "DEBUG: ******* finishingOptions = %d, foldOptions = %d, stapleValue = %d, holePunchValue = %d, "
                 "simpleFoldValue = %d, bindValue = %d, bookletValue = %d\n",
                 values.choice, values.zFold, values.staple, values.holePunch, values.fold, values.bind,
                 values.booklet);
    WriteSlipSheets(out, settings);
    WriteZUmtFinishing(out, FillFinishingData(settings, values));
    WriteZUMTOffset(out, settings);
}
