/*
 * Turns a stock into what the list needs for each column: cell text, help tag, search match and
 * sort key. The columns whose value is a number with a label share one table, kAttributes, which
 * names the getter, the label table and the way of sorting; name, status, description and comment
 * are handled apart. Cells and search go through the same Label function, but the search also
 * covers values that a cell leaves empty. Sort keys are folded when made, so that comparing them
 * later needs no dictionary or bundle.
 */
#include "stock/namedpaper/list/PaperColumns.h"

#include "platform/foundation/Text.h"
#include "services/settings/Localization.h"
#include "stock/StockMaps.h"
#include "stock/menu/StockSummary.h"

namespace {

// Number sorts by the raw ticket value, Label by the folded label in the user's language, and
// Dimensions by width and then length.
enum class SortedBy { Number, Label, Dimensions };

// A column that shows a number by its label.
struct Attribute {
    DataBrowserPropertyID column;
    SInt32 (Stock::*value)() const;
    const SettingMap* labels;  // NULL for the size, whose table is of another kind
    SortedBy sortedBy;
};

constexpr Attribute kAttributes[] = {
    {kSizeColumn, &Stock::size, nullptr, SortedBy::Dimensions},
    {kColorColumn, &Stock::color, &CompleteStockColorMap, SortedBy::Label},
    {kTypeColumn, &Stock::type, &CompleteStockTypeMap, SortedBy::Label},
    {kPunchedColumn, &Stock::punched, &StockPunchedMap, SortedBy::Number},
    {kWeightColumn, &Stock::weight, &WeightMap, SortedBy::Number},
    {kSidesCoatedColumn, &Stock::sidesCoated, &SidesCoatedMap, SortedBy::Number},
    {kCoatingTypeColumn, &Stock::coatingType, &CoatingTypeMap, SortedBy::Label},
    {kFinishColumn, &Stock::finish, &FinishMap, SortedBy::Number},
    {kGrainColumn, &Stock::grain, &GrainMap, SortedBy::Number},
};

// Null for the status, name, description and comment columns, which have no row in the table.
// Callers test for it.
const Attribute* FindAttribute(DataBrowserPropertyID column)
{
    const auto found = std::ranges::find(kAttributes, column, &Attribute::column);
    return found == std::end(kAttributes) ? nullptr : found;
}

// A coating type says nothing of a paper without a coating, which the editor shows by leaving it empty.
bool IsShown(const Attribute& attribute, const Stock& stock)
{
    return attribute.column != kCoatingTypeColumn || stock.hasCoating();
}

// Empty when the table has no row for the stock's value.
std::string_view LabelKey(const Attribute& attribute, const Stock& stock)
{
    const SInt32 value = (stock.*attribute.value)();
    return attribute.labels ? LocalizedKeyForTicketValue(*attribute.labels, value)
                            : LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, value);
}

std::string Label(CFBundleRef bundle, const Attribute& attribute, const Stock& stock)
{
    // The unset and custom values are dealt with before the table is consulted, since their text
    // comes from elsewhere: a general phrase, or the stock's own words.
    const SInt32 value = (stock.*attribute.value)();
    if (value == kUnset)
        return Localized(bundle, "PrinterDefault");
    if (attribute.column == kColorColumn && value == kStockColorCustom)
        return stock.customColor();
    if (attribute.column == kTypeColumn && value == kStockTypeCustom)
        return stock.customType();

    // A weight that is not in WeightMap is still a usable number, so it is written out instead of
    // being looked up.
    const std::string_view key = LabelKey(attribute, stock);
    return attribute.column == kWeightColumn && key.empty() ? StockWeightText(bundle, stock) : Localized(bundle, key);
}

// The search knows a weight's unit by one name in every language.
std::string SearchedLabel(CFBundleRef bundle, const Attribute& attribute, const Stock& stock)
{
    // An empty text matches no search but the empty one, so a value of 0 cannot be found by its
    // label.
    if ((stock.*attribute.value)() == 0)
        return {};
    // For example, a weight of 83 without a row in WeightMap is searched as "83 gsm", whatever the
    // cell shows.
    if (attribute.column == kWeightColumn && LabelKey(attribute, stock).empty())
        return Format("%d gsm", stock.weight());
    return Label(bundle, attribute, stock);
}

PaperSortKey SortKeyOfSize(const Stock& stock)
{
    // A custom size, or one that the table does not know, sorts by the stock's own measurements.
    // Papers of 612 by 792 and 612 by 1008 tie on the width, and the length puts the first one
    // ahead.
    const _PaperSizeSettingMap* size = stock.size() == kStockSizeCustom ? nullptr : FindPaperSize(stock.size());
    return {.number = size ? size->width : stock.width(), .secondNumber = size ? size->length : stock.length()};
}

PaperSortKey SortKeyOfAttribute(CFBundleRef bundle, const Attribute& attribute, const Stock& stock)
{
    if (attribute.sortedBy == SortedBy::Dimensions)
        return SortKeyOfSize(stock);
    if (attribute.sortedBy == SortedBy::Number)
        return {.number = (stock.*attribute.value)()};
    // The empty key has no text, so papers whose coating type is not shown come before those with
    // a label.
    if (!IsShown(attribute, stock))
        return {};
    // PaperSortKey compares lacksLabel first, and false is less than true, so these papers follow
    // all the labelled ones.
    if (LabelKey(attribute, stock).empty())
        return {.lacksLabel = true};
    return {.text = FoldCase(Label(bundle, attribute, stock))};
}

}  // namespace

std::string PaperCellText(CFBundleRef bundle, const Stock& stock, DataBrowserPropertyID column)
{
    // The name and the comment are answered before the customNameOnly test, because such a paper
    // still shows both.
    if (column == kNameColumn)
        return stock.customName();
    if (column == kCommentColumn)
        return stock.comment();
    if (stock.customNameOnly())
        return {};
    if (column == kDescriptionColumn)
        return stock.description();
    const Attribute* attribute = FindAttribute(column);
    return attribute && IsShown(*attribute, stock) ? Label(bundle, *attribute, stock) : "";
}

const char* PaperStatusIcon(SInt32 status)
{
    switch (status) {
    case kStockStatusInUse:
        return "NamedPaper_InUse.icns";
    case kStockStatusUnsupportedValues:
        return "NamedPaper_Unsupported.icns";
    case kStockStatusUnsupportedAttributes:
        return "NamedPaper_Info.icns";
    default:
        return "NamedPaper_Blank.icns";
    }
}

// The status column explains its icon for the two unsupported statuses. With another status it
// gives the same summary as the other columns.
std::string PaperHelpTag(CFBundleRef bundle, JobContext context, const StockLibrary& entry,
                         DataBrowserPropertyID column)
{
    if (column == kStatusColumn && entry.status() == kStockStatusUnsupportedValues)
        return Localized(bundle, "Unsupported Values");
    if (column == kStatusColumn && entry.status() == kStockStatusUnsupportedAttributes)
        return Localized(bundle, "Unsupported Attributes");
    return GenerateStockSummary(bundle, context, entry.stock(), ", ");
}

bool PaperMatchesSearch(CFBundleRef bundle, const Stock& stock, std::string_view search)
{
    // Only beginnings count: "let" finds "Letterhead" but "head" does not. An empty search matches
    // every paper, as each text starts with it.
    const std::string start = FoldCase(search);
    const auto matches = [&](std::string_view text) { return FoldCase(text).starts_with(start); };
    return matches(stock.customName()) || matches(stock.description()) || matches(stock.comment()) ||
           std::ranges::any_of(kAttributes, [&](const Attribute& attribute) {
               // IsShown is not asked here, so an uncoated paper can be found by a coating type
               // that its cell hides.
               return matches(SearchedLabel(bundle, attribute, stock));
           });
}

PaperSortKey MakePaperSortKey(CFBundleRef bundle, const StockLibrary& entry, DataBrowserPropertyID column)
{
    const Stock& stock = entry.stock();
    // Descriptions and comments sort by their text alone; two equal ones compare as equal, without
    // the name to part them.
    if (column == kDescriptionColumn)
        return {.text = FoldCase(stock.description())};
    if (column == kCommentColumn)
        return {.text = FoldCase(stock.comment())};

    PaperSortKey key;
    if (column == kStatusColumn)
        key.number = entry.status();
    else if (const Attribute* attribute = FindAttribute(column))
        key = SortKeyOfAttribute(bundle, *attribute, stock);
    // The name is compared last and so breaks ties: of two papers with weight 90, "Bond" comes
    // before "cover". In the name column nothing else is filled in, and the name alone decides.
    key.name = FoldCase(stock.customName());
    return key;
}
