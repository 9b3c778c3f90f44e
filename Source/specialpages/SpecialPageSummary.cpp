/*
 * Builds a one-line description of a cover, insert or exception page by collecting localized parts
 * in a Summary, which joins them with "; " and drops empty ones. The paper name and what is
 * particular to the kind of page come first. Then the stock's source decides how much is said of
 * the paper: the inserter gets a single phrase, an unset source the paper's properties, and
 * another source nothing more.
 */
#include "specialpages/SpecialPageSummary.h"

#include "services/ppd/InstallableOptions.h"
#include "services/settings/Localization.h"
#include "stock/StockMaps.h"
#include "stock/menu/StockSummary.h"

namespace {

struct Summary {
    CFBundleRef bundle;
    std::string text = {};

    std::string choice(SettingMap map, SInt32 value) const
    {
        return Localized(bundle, LocalizedKeyForTicketValue(map, value));
    }

    void add(std::string_view part)
    {
        if (!part.empty())
            text.append(text.empty() ? "" : "; ").append(part);
    }

    // An empty value drops the label too, so no label stands alone in the line.
    void addLabelled(const char* labelKey, std::string_view value)
    {
        if (!value.empty())
            add(Format("%@ %@", Localized(bundle, labelKey), value));
    }

    void addChoice(SettingMap map, SInt32 value)
    {
        if (value != kUnset)
            add(choice(map, value));
    }
};

void AddWeightAndCoating(Summary& summary, const Stock& stock)
{
    // TicketToUI is below zero for a weight that the map does not list. Such a weight is written
    // out, so an unlisted 137 reads "137 gsm" after its label.
    if (TicketToUI(WeightMap, stock.weight()) < 0)
        summary.addLabelled("Weight Label", Format("%d gsm", stock.weight()));
    else
        summary.addChoice(WeightMap, stock.weight());

    // The coating type is named only when a side is coated. An uncoated stock gives the sides'
    // name alone, and an unset value adds nothing.
    if (stock.sidesCoated() == kUnset || stock.sidesCoated() == kUncoated) {
        summary.addChoice(SidesCoatedMap, stock.sidesCoated());
    } else {
        summary.addLabelled("Coating Label", Format("%@ - %@", summary.choice(CoatingTypeMap, stock.coatingType()),
                                                    summary.choice(SidesCoatedMap, stock.sidesCoated())));
    }
}

void AddPaper(Summary& summary, const Stock& stock)
{
    if (stock.size() != kUnset)
        summary.add(StockSizeText(summary.bundle, stock));
    if (stock.color() != kUnset)
        summary.add(StockColorText(summary.bundle, stock));
    if (stock.type() != kUnset)
        summary.add(StockTypeText(summary.bundle, stock));
    if (stock.punched() != kUnset)
        summary.addLabelled("Hole Punched Label", summary.choice(StockPunchedMap, stock.punched()));
    AddWeightAndCoating(summary, stock);
    summary.addChoice(GrainMap, stock.grain());
    summary.addChoice(FinishMap1, stock.finish());
    summary.addLabelled("Description Label", stock.description());
}

std::string CreateImageShiftAttributesDescription(const Summary& summary, const _IS_Options& shift)
{
    // The empty string is dropped by Summary::add, so the caller need not ask whether a shift is
    // set.
    if (shift.option == kUnset)
        return {};
    return LabelledValue(summary.bundle, "ImageShift",
                         summary.choice(ImageShiftOptions2SidedMap, ListedImageShiftOption(shift.option)));
}

}  // namespace

std::string CopySpecialPageSummary(const SpecialPage& page, CFBundleRef bundle)
{
    // The page must have a stock, and an exception page an image shift as well: both are
    // dereferenced without a test.
    const Stock& stock = *page.stock();
    const auto* range = dynamic_cast<const ExceptionPage*>(&page);

    Summary summary{bundle};
    summary.addLabelled("Paper Name Label", stock.customName());
    if (const auto* cover = dynamic_cast<const Cover*>(&page))
        summary.addChoice(CoverSidesImagedMap, cover->sidesImaged());
    else if (const auto* insert = dynamic_cast<const Insert*>(&page))
        summary.addLabelled("InsertSummaryQuantity", Format("[%d]", insert->quantity()));
    else if (range)
        summary.addChoice(PlexMap, range->plex());

    if (stock.source() == kStockSourceInserter) {
        summary.add(CopyLocalizedStringForInstalledFeatureFromPlugin("PostPrintInserterKey", bundle).value_or(""));
    } else if (stock.source() == kUnset) {
        AddPaper(summary, stock);
        // Reached only with an unset source, so an exception page that names a tray or the
        // inserter shows no image shift here.
        if (range)
            summary.add(CreateImageShiftAttributesDescription(summary, *range->imageShift()));
    }
    return summary.text;
}
