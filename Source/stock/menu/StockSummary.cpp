/*
 * Puts a stock into localised words, one attribute at a time or as a summary of labelled lines.
 * SummaryLines decides which lines a stock deserves from its source, its name and the context;
 * GenerateStockSummary joins them, and ShowStockSummary puts the result into a text view, with a
 * placeholder where a stock yields no lines. The text functions for single attributes also work
 * alone, and each deals with custom or unset values before or through its lookup in a setting map.
 */
#include "stock/menu/StockSummary.h"

#include <vector>

#include "services/ppd/InstallableOptions.h"
#include "services/settings/Localization.h"
#include "services/ui/ControlUtilities.h"
#include "stock/StockMaps.h"

namespace {

// With a count of 5 the name Tabs becomes "Tabs (5)"; an unset count leaves the name bare.
std::string WithCount(std::string_view name, SInt32 count)
{
    return count == kUnset ? std::string(name) : Format("%@ (%d)", name, count);
}

std::string TabStockText(CFBundleRef bundle, const Stock& stock)
{
    constexpr char kOption[] = "MediaType";
    // The wording of the current printer's PPD comes first, and the generic tab name is used where
    // it offers none. The count follows in either case.
    const auto name = PPDCopyChoiceText(PPDGetCurrent(), kOption, PPDChoiceForTicketValue(kOption, stock.type()));
    return WithCount(name.value_or(Localized(bundle, "StockTypePrecutTab")), stock.modulus());
}

std::vector<std::string> SummaryLines(CFBundleRef bundle, JobContext context, const Stock& stock,
                                      JobLevelSize jobLevelSize)
{
    // The source decides first. An inserter sheet gets this one line whatever else is set, and any
    // other set source gets none, so the attributes below are reached only with the source unset.
    if (stock.source() == kStockSourceInserter)
        return {"- " + CopyLocalizedStringForInstalledFeatureFromPlugin("PostPrintInserterKey", bundle)
                           .value_or(Localized(bundle, "PostPrintInserterKey"))};
    // Fed from a tray, automatic or not, the sheet is whatever lies there.
    if (stock.source() != kUnset)
        return {};

    std::vector<std::string> lines;
    if (!stock.customName().empty())
        lines.push_back(LabelledValue(bundle, "StockName", stock.customName()));
    // The name stands for the whole stock here, so any size, colour, type or weight that is also
    // set stays out of the summary.
    if (stock.customNameOnly())
        return lines;

    const bool atJobLevel = context == kJobContextJob;
    // At job level the caller's choice alone decides on the size, set or not; elsewhere a size has
    // to be set. The other three attributes are always listed at job level, even when unset.
    if (atJobLevel ? jobLevelSize == JobLevelSize::Shown : stock.size() != kUnset)
        lines.push_back(LabelledValue(bundle, "StockSize", StockSizeText(bundle, stock)));
    if (atJobLevel || stock.color() != kUnset)
        lines.push_back(LabelledValue(bundle, "StockColor", StockColorText(bundle, stock)));
    if (atJobLevel || stock.type() != kUnset)
        lines.push_back(LabelledValue(bundle, "StockType", StockTypeText(bundle, stock)));
    if (atJobLevel || stock.weight() != kUnset)
        lines.push_back(LabelledValue(bundle, "StockWeight", StockWeightText(bundle, stock)));
    return lines;
}

}  // namespace

std::string StockSizeText(CFBundleRef bundle, const Stock& stock)
{
    return Localized(bundle, LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, stock.size()));
}

std::string StockColorText(CFBundleRef bundle, const Stock& stock)
{
    if (stock.color() == kStockColorCustom)
        return stock.customColor();
    return Localized(bundle, LocalizedKeyForTicketValue(CompleteStockColorMap, stock.color()));
}

std::string StockTypeText(CFBundleRef bundle, const Stock& stock)
{
    const SInt32 type = stock.type();
    if (type == kStockTypeCustom)
        return stock.customType();
    if (type == kStockTypeOrdered)
        return WithCount(stock.customType(), stock.modulus());
    if (type == kStockTypePreCutTab)
        return WithCount(Localized(bundle, "StockTypePrecutTab"), stock.modulus());
    // Without a positive modulus a tab stock falls through to its ordinary name in the map, so no
    // count such as "(0)" is shown.
    if ((type == kStockTypeTabStock || type == kStockTypeHeavyTabStock) && stock.modulus() > 0)
        return TabStockText(bundle, stock);
    return Localized(bundle, LocalizedKeyForTicketValue(CompleteStockTypeMap, type));
}

std::string StockWeightText(CFBundleRef bundle, const Stock& stock)
{
    if (stock.weight() == kUnset)
        return Localized(bundle, "PrinterDefault");
    // An empty key means that the map has no entry for this weight, and the bare number is used:
    // an unlisted 137 reads "137" followed by the localised unit.
    const std::string_view key = LocalizedKeyForTicketValue(WeightMap, stock.weight());
    const std::string number = key.empty() ? std::to_string(stock.weight()) : Localized(bundle, key);
    return number + " " + Localized(bundle, "gsm");
}

std::string LabelledValue(CFBundleRef bundle, std::string_view labelKey, std::string_view value)
{
    return Localized(bundle, labelKey).append(Localized(bundle, ":")).append(value);
}

std::string GenerateStockSummary(CFBundleRef bundle, JobContext context, const Stock& stock, std::string_view separator,
                                 JobLevelSize jobLevelSize)
{
    std::string summary;
    // The separator goes in only once there is text before it, so lines A and B joined with a
    // comma give "A,B" with none at the start.
    for (const std::string& line : SummaryLines(bundle, context, stock, jobLevelSize))
        summary.append(summary.empty() ? "" : separator).append(line);
    return summary;
}

OSStatus ShowStockSummary(CFBundleRef bundle, ControlRef view, const Stock* stock, JobContext context,
                          JobLevelSize jobLevelSize)
{
    if (!bundle || !view)
        return paramErr;

    std::string summary = stock ? GenerateStockSummary(bundle, context, *stock, "\n", jobLevelSize) : "";
    // Tells two empty cases apart: a stock with nothing to list gets the context's text for an
    // unset value, while a NULL stock leaves the view blank.
    if (stock && summary.empty())
        summary = Localized(bundle, KeyForUnsetValue(context));
    UpdateSummaryTextView(view, summary);
    return noErr;
}
