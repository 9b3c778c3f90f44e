/*
 * Turns a command and one number into one job template attribute. WriteZUmtCommands finds the
 * command's row in kAttributes, and the row supplies the tag, the function that writes it and,
 * where needed, the table from numbers to keywords. Sides and halftones have their own entry
 * points, because the first needs its number translated beforehand and the second writes three
 * attributes at once. Callers must pass numbers in the numbering of the tables here, which is not
 * always the ticket's.
 */
#include "jobticket/export/Commands.h"

#include <cstdio>

#include "jobticket/Settings.h"
#include "panels/advanced/AdvancedKeys.h"
#include "platform/foundation/Format.h"
#include "services/settings/SettingMap.h"

namespace {

constexpr KeywordRow kSides[] = {
    {"one-sided", kZUmtOneSided}, {"two-sided-long-edge", kZUmtLongEdge}, {"two-sided-short-edge", kZUmtShortEdge}};
// Keywords may repeat, since the search goes by number: kZUmtBinTop and kZUmtBinHighCapacityTop
// both become "top".
constexpr KeywordRow kOutputBins[] = {
    {"automatic", kZUmtBinAutomatic},
    {"top", kZUmtBinTop},
    {"stacker", kZUmtBinStacker},
    {"side", kZUmtBinSide},
    {"top-1", kZUmtBinTop1},
    {"top-2", kZUmtBinTop2},
    {"stacker-1", kZUmtBinStacker1},
    {"stacker-2", kZUmtBinStacker2},
    {"stacker-3", kZUmtBinStacker3},
    {"top", kZUmtBinHighCapacityTop},
    {"stacker", kZUmtBinHighCapacityStacker},
    {"tray-1", kZUmtBinTray1},
    {"tray-2", kZUmtBinTray2},
};
// The booleans stand for 0 and 1, which is what a caller's bool becomes on its way through the
// SInt32 parameter.
constexpr KeywordRow kTonerSavers[] = {{"none", false}, {"standard", true}};
constexpr KeywordRow kDarknessModes[] = {{"normal", 2}, {"tessimB8-adjustable", 3}};
// These numbers are not angles: kZUmtRotate180 is 0 and kZUmtRotate0 is 1, so callers have to use
// the names.
constexpr KeywordRow kRotations[] = {{"rotate-0", kZUmtRotate0}, {"rotate-180", kZUmtRotate180}};
// This table and the next count from 0, while the ticket's first real choice is 2; WriteOPI does
// the shift.
constexpr KeywordRow kImageInsertions[] = {{"insert", 0}, {"do-not-insert", 1}};
constexpr KeywordRow kPreScans[] = {{"no-pre-scan", 0}, {"pre-scan", 1}, {"pre-scan-and-gather", 2}};
constexpr KeywordRow kAntiAliasings[] = {{"none", 1}, {"standard", 2}};
constexpr KeywordRow kTrappings[] = {{"all", 1}, {"off", 2}};
constexpr KeywordRow kOverprints[] = {{"black-overprint-on", 1}, {"black-overprint-off", 2}};
constexpr KeywordRow kIntents[] = {
    {"saturation", 1}, {"relative-colorimetric", 2}, {"absolute-colorimetric", 3}, {"perceptual", 4}, {"pure-text", 5},
    {"automatic", 6},
};
constexpr KeywordRow kDeliveries[] = {
    {"same-order-face-down", kOrderAscendingFaceDown},
    {"reverse-order-face-up", kOrderDescendingFaceUp},
    {"same-order-face-up", kOrderAscendingFaceUp},
    {"reverse-order-face-down", kOrderDescendingFaceDown},
};
constexpr KeywordRow kColorEffects[] = {{"monochrome-grayscale", 1}, {"color", 2}};

// A value has as many members as it has rows.
constexpr KeywordRow kOffsetMembers[] = {
    {"none", kZUmtNoOffset},         {"offset-set", kZUmtOffsetSet},     {"offset-subset", kZUmtOffsetSubset},
    {"offset-set", kZUmtOffsetBoth}, {"offset-subset", kZUmtOffsetBoth}, {"offset-job", kZUmtOffsetJob},
};

// clang-format off
constexpr KeywordRow kHalftones[] = {
    {"85-lpi", 1}, {"106-lpi", 2}, {"125-lpi", 3}, {"134-lpi", 4}, {"156-lpi", 5}, {"200-dpi", 6}, {"150-dpi", 7},
    {"200-lpi", 8}, {"300-lpi", 9}, {"600-lpi", 10}, {"300-dpi", 11}, {"600-dpi", 12}, {"175-dpi", 13},
    {"stochastic", 14}, {"53-lpi", 15}, {"85-lpi", 16}, {"106-lpi", 17}, {"71-lpi", 18}, {"85-lpi-enhanced", 19},
    {"106-lpi-enhanced", 20}, {"120-lpi", 21}, {"141-lpi", 22}, {"56-lpi", 23}, {"60-lpi", 24},
    {"107-lpi-normal", 25}, {"107-lpi-light", 26}, {"107-lpi-dark", 27},
    {"151-lpi", 28}, {"42-lpi", 29}, {"125-lpi", 30}, {"156-lpi", 31}, {"54-lpi", 32},
    {"85-lpi-normal", 33}, {"85-lpi-light", 34}, {"85-lpi-dark", 35},
    {"106-lpi-normal", 36}, {"106-lpi-light", 37}, {"106-lpi-dark", 38},
    {"120-lpi-normal", 39}, {"120-lpi-light", 40}, {"120-lpi-dark", 41},
    {"125-lpi-normal", 42}, {"125-lpi-light", 43}, {"125-lpi-dark", 44},
    {"134-lpi-normal", 45}, {"134-lpi-light", 46}, {"134-lpi-dark", 47},
    {"150-lpi", 51},
};
// clang-format on

struct Attribute {
    // The search stops at the first match, so a second row for the same command would have no
    // effect.
    ZUmtCommand command;
    const char* tag;
    // Receives its own row, which lets one function serve many tags.
    void (*write)(const ZUmtWriteContext&, const Attribute&, SInt32 value);
    // Left empty for writers that do not look anything up.
    KeywordMap keywords = {};
};

void AsKeyword(const ZUmtWriteContext& out, const Attribute& attribute, SInt32 value)
{
    // A number without a keyword gives a null pointer, for which `keyword` writes no line.
    out.keyword(attribute.tag, KeywordForValue(attribute.keywords, value));
}

void AsNumber(const ZUmtWriteContext& out, const Attribute& attribute, SInt32 value)
{
    out.integer(attribute.tag, value);
}

// The blank before the equals sign is part of the format.
void AsAdjustment(const ZUmtWriteContext& out, const Attribute& attribute, SInt32 value)
{
    out.markup(Format("<%@ syntax =\"integer\">%d</%@>\n", attribute.tag, value, attribute.tag));
}

void AsKeywordSet(const ZUmtWriteContext& out, const Attribute& attribute, SInt32 value)
{
    // Named so that it lives until the function returns; its destructor writes the end tag, which
    // must follow the last member.
    const auto members = out.set(attribute.tag);
    for (const KeywordRow& row : attribute.keywords) {
        // There is no early exit, because one value may have several rows: kZUmtOffsetBoth writes
        // "offset-set" and then "offset-subset".
        if (row.value == value)
            members.keyword("value", row.keyword);
    }
}

void AsNumberSet(const ZUmtWriteContext& out, const Attribute& attribute, SInt32 value)
{
    // The temporary group lasts to the end of the statement, so its end tag comes after the value.
    out.set(attribute.tag).integer("value", value);
}

void AsCollation(const ZUmtWriteContext& out, const Attribute& attribute, SInt32 value)
{
    // Only 1 means collated; 0 and all other numbers give "uncollated".
    out.keyword(attribute.tag, value == 1 ? "collated" : "uncollated");
}

void AsOrientation(const ZUmtWriteContext& out, const Attribute& attribute, SInt32 value)
{
    constexpr SInt32 kPortrait = 3;
    constexpr Range kQuarterTurns{0, 3};
    // Quarter turns of 0 to 3 become 3 to 6, so 1 is written as 4. A value out of range, such as
    // 7, is written as 3.
    out.enumeration(attribute.tag, kPortrait + (kQuarterTurns.contains(value) ? value : 0));
}

// The number is ignored: being given at all is enough to write the collection.
void AsSlipSheets(const ZUmtWriteContext& out, const Attribute& attribute, SInt32)
{
    out.collection(attribute.tag).keyword("separator-sheets-type", "slip-sheets");
}

using enum ZUmtCommand;

// Searched by command, not indexed by it. The enumeration jumps from 14 to 16 at Lightness, so
// from there on a row's position differs from its command's number.
constexpr Attribute kAttributes[] = {
    {Copies, "copies", AsNumber},
    {SheetCollate, "sheet-collate", AsCollation},
    {Sides, "sides", AsKeyword, kSides},
    {Orientation, "orientation-requested", AsOrientation},
    {OutputBin, "output-bin", AsKeyword, kOutputBins},
    {Darkness, "adjust-bw-darkness-value", AsNumber},
    {TonerSaver, "toner-saver", AsKeyword, kTonerSavers},
    {JobOffset, "job-offset", AsKeywordSet, kOffsetMembers},
    {PagesPerSubset, "pages-per-subset", AsNumberSet},
    {DarknessMode, "adjust-bw-darkness-mode", AsKeyword, kDarknessModes},
    {PageRotation, "page-rotation", AsKeyword, kRotations},
    {SeparatorSheets, "separator-sheets", AsSlipSheets},
    {OPIImageInsertion, "opi-image-insertion", AsKeyword, kImageInsertions},
    {OPIPreScan, "opi-image-pre-scan", AsKeyword, kPreScans},
    {AntiAliasing, "anti-aliasing", AsKeyword, kAntiAliasings},
    {Lightness, "adjust-lightness", AsAdjustment},
    {Contrast, "adjust-contrast", AsAdjustment},
    {Saturation, "adjust-saturation", AsAdjustment},
    {CyanRed, "adjust-cyan-red", AsAdjustment},
    {MagentaGreen, "adjust-magenta-green", AsAdjustment},
    {YellowBlue, "adjust-yellow-blue", AsAdjustment},
    {Trapping, "trapping", AsKeyword, kTrappings},
    {TrapWidthFast, "trap-width-fast", AsNumber},
    {TrapWidthSlow, "trap-width-slow", AsNumber},
    {BlackOverprint, "black-overprint", AsKeyword, kOverprints},
    {ImageIntent, "rendering-intent-images", AsKeyword, kIntents},
    {TextIntent, "rendering-intent-text", AsKeyword, kIntents},
    {GraphicsIntent, "rendering-intent-graphics", AsKeyword, kIntents},
    {PageDelivery, "page-delivery", AsKeyword, kDeliveries},
    {ColorEffects, "color-effects-type", AsKeyword, kColorEffects},
};

}  // namespace

void WriteZUmtCommands(const ZUmtWriteContext& out, ZUmtCommand command, std::optional<SInt32> value)
{
    // Checked before the lookup, because the writers take a plain number and could not tell a
    // missing one.
    if (!value)
        return;
    std::fputs("DEBUG: in WriteZUmtCommands funcion \n", stderr);
    const auto attribute = std::ranges::find(kAttributes, command, &Attribute::command);
    if (attribute != std::end(kAttributes))
        attribute->write(out, *attribute, *value);
}

std::optional<SInt32> ZUmtSidesForDuplex(std::optional<SInt32> duplex)
{
    constexpr CodeRow kRows[] = {
        {kSimplex, kZUmtOneSided}, {kDuplexLongEdge, kZUmtLongEdge}, {kDuplexShortEdge, kZUmtShortEdge}};
    // A missing Duplex equals no row, so it stays missing like an unknown one, and the choice of a
    // default is left to the caller.
    return Translate(kRows, duplex);
}

void WriteZUmtHalfTone(const ZUmtWriteContext& out, std::optional<SInt32> screen)
{
    // A null keyword covers both a missing screen and a number without a row; none of the three
    // attributes is written then.
    const char* keyword = screen ? KeywordForValue(kHalftones, *screen) : nullptr;
    for (const char* tag : {"halftone-graphics", "halftone-images", "halftone-text"})
        out.keyword(tag, keyword);
}

void WriteZUmtRange(const ZUmtWriteContext& out, std::string_view tag, SInt32 lowerBound, SInt32 upperBound)
{
    // Destroyed in reverse order of declaration, `range` writes its end tag before `members` does,
    // which keeps the elements nested. The bounds go out as given, so the caller has to put them
    // in order.
    const auto members = out.set(tag);
    const auto range = members.group("value", "rangeOfInteger");
    range.integer("lower-bound", lowerBound);
    range.integer("upper-bound", upperBound);
}
