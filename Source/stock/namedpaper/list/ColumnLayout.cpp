/*
 * Applies the column switches to the browser and carries column widths between it and the stock
 * library file. BuildDataBrowserControl comes first, because its automatic sizing would overwrite
 * widths that setColumnWidths has restored. The widths that setColumnWidths returns are handed to
 * storeColumnWidths later, as the baseline that tells which columns have changed.
 */
#include "stock/namedpaper/list/ColumnLayout.h"

#include "platform/foundation/Text.h"
#include "services/Preferences.h"
#include "services/settings/Localization.h"
#include "stock/library/StockLibraryKeys.h"
#include "stock/namedpaper/list/PaperColumns.h"

namespace {

// In the order of their preferences.
constexpr struct {
    DataBrowserPropertyID property;
    const char* titleKey;
} kSwitchableColumns[StockLibraryPreferences::kColumnCount] = {
    {kSizeColumn, "StockSize"},
    {kColorColumn, "StockColor"},
    {kTypeColumn, "StockType"},
    {kPunchedColumn, "StockPunched"},
    {kWeightColumn, "StockWeight"},
    {kSidesCoatedColumn, "SidesCoated"},
    {kCoatingTypeColumn, "CoatingType"},
    {kFinishColumn, "UncoatedFinish"},
    {kGrainColumn, "Grain"},
    {kDescriptionColumn, "StockDescription"},
    {kCommentColumn, "Comment"},
};
constexpr SInt32 kFixedColumnCount = 2;  // the status and the name

bool HasColumn(ControlRef browser, DataBrowserPropertyID property)
{
    return std::ranges::count(GetDataBrowserColumns(browser), property, &DataBrowserColumn::property) > 0;
}

// The width of 150 is a starting value, since BuildDataBrowserControl sizes the columns
// automatically afterwards.
DataBrowserColumn ReturningColumn(DataBrowserPropertyID property, std::string title)
{
    return {.property = property,
            .title = std::move(title),
            .width = 150,
            .minimumWidth = 100,
            .maximumWidth = 300,
            .centersTitle = true};
}

}  // namespace

void BuildDataBrowserControl(CFBundleRef bundle, ControlRef browser, const StockLibraryPreferences& preferences)
{
    // The index addresses both the preferences and the table, so moving a row of the table would
    // tie a stored switch to another column. It also gives the position: weight, at index 4, is
    // asked for at 2 + 4 = 6.
    for (SInt32 index = 0; index < std::ssize(kSwitchableColumns); ++index) {
        const auto [property, titleKey] = kSwitchableColumns[index];
        if (preferences.hidesColumn(index))
            RemoveDataBrowserColumn(browser, property);
        else if (!HasColumn(browser, property))
            AddDataBrowserColumn(browser, ReturningColumn(property, Localized(bundle, titleKey)),
                                 kFixedColumnCount + index);
    }
    AutoSizeDataBrowserColumns(browser);
}

namespace {

// Keys are the four characters of the property, such as "NaMe", the same form that setColumnWidths
// looks up. A hidden column has no entry.
Dictionary ColumnWidths(ControlRef browser)
{
    Dictionary widths;
    for (const DataBrowserColumn& column : GetDataBrowserColumns(browser))
        widths.set(FourCharCodeToString(column.property), column.width);
    return widths;
}

}  // namespace

Ref<CFDictionaryRef> setColumnWidths(ControlRef browser)
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    const DictionaryView widths = DictionaryView(file).dictionary(StockLibraryKey::kColumnWidths);
    for (const DataBrowserColumn& column : GetDataBrowserColumns(browser)) {
        // A column with no stored width keeps the one it has.
        if (const auto width = widths.integer(FourCharCodeToString(column.property)))
            SetDataBrowserColumnWidth(browser, column.property, *width);
    }
    // Read back from the browser rather than from the file, so that columns without a stored width
    // are in the baseline too.
    return ColumnWidths(browser).ref();
}

void storeColumnWidths(ControlRef browser, CFDictionaryRef opening)
{
    StoredValue widths(StockLibraryKey::kColumnWidths);
    // The caller keeps its own reference to `opening`; this one is retained for the StoredValue.
    widths.remember(Retained(opening));
    const StoredChange change = widths.change(ColumnWidths(browser).ref());
    ChangeUserPreferences(kStockLibraryFile, {&change, 1});
}
