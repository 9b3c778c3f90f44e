/*
 * Keeps a map from browser item numbers to entries and answers the browser's callbacks from it.
 * The callbacks look items up with rows.at, which throws for an unknown one, so each item in the
 * browser must have its row: rows are added before their items and erased after them. Sort keys
 * are made on demand and kept in the row for one column at a time.
 */
#include "stock/namedpaper/list/PaperRows.h"

#include "platform/foundation/Text.h"
#include "services/ui/Images.h"

PaperRows::PaperRows(CFBundleRef bundle, JobContext context, ControlRef browser) : bundle(bundle), browser(browser)
{
    DataBrowserCallbacks callbacks;
    callbacks.itemData = std::bind_front(&PaperRows::fillCell, this);
    callbacks.itemCompare = [this](DataBrowserItemID one, DataBrowserItemID other, DataBrowserPropertyID column) {
        return sortKey(one, column) < sortKey(other, column);
    };
    // The action is tested at each call because onNotification sets it after construction; earlier
    // messages are dropped.
    callbacks.itemNotification = [this](DataBrowserItemID, DataBrowserNotification message) {
        if (notify)
            notify(message);
    };
    callbacks.itemHelpContent = [this, context](DataBrowserItemID item, DataBrowserPropertyID column) {
        // Written with `this` because the plain name would mean the constructor's parameter, which
        // the lambda does not capture.
        return PaperHelpTag(this->bundle, context, rows.at(item).entry, column);
    };
    SetDataBrowserCallbacks(browser, std::move(callbacks));
    SetDataBrowserSortProperty(browser, kNameColumn);
}

// The callbacks hold `this`, so they are taken from the browser before the rows go.
PaperRows::~PaperRows()
{
    SetDataBrowserCallbacks(browser, {});
}

OSStatus PaperRows::fillCell(DataBrowserItemID item, DataBrowserPropertyID column, DataBrowserCell& cell) const
{
    const StockLibrary& entry = rows.at(item).entry;
    if (column == kStatusColumn)
        cell.icon = ImageImportManager::iconForFilename(PaperStatusIcon(entry.status()));
    else
        cell.text = PaperCellText(bundle, entry.stock(), column);
    return cell.icon || !cell.text.empty() ? noErr : errDataBrowserPropertyNotSupported;
}

const PaperSortKey& PaperRows::sortKey(DataBrowserItemID item, DataBrowserPropertyID column)
{
    Row& row = rows.at(item);
    // The exchange records the new column and yields the old one. A fresh row holds 0, which is no
    // column's code, so its first key is built; further comparisons in that column reuse it.
    if (std::exchange(row.sortColumn, column) != column)
        row.sortKey = MakePaperSortKey(bundle, row.entry, column);
    return row.sortKey;
}

void PaperRows::add(std::span<const StockLibrary> entries)
{
    std::vector<DataBrowserItemID> items;
    for (const StockLibrary& entry : entries) {
        // Numbers start at 1 and are not reused: after three rows and removeAll, the next row is
        // 4.
        items.push_back(++lastItem);
        rows.emplace(lastItem, Row{entry});
    }
    AddDataBrowserItems(browser, items);
}

void PaperRows::update(std::span<const StockLibrary> entries)
{
    // Points into `entries`. If a UUID occurs twice there, the first entry wins.
    std::unordered_map<std::string_view, const StockLibrary*> byUUID;
    for (const StockLibrary& entry : entries)
        byUUID.emplace(entry.uuid(), &entry);
    for (auto& [item, row] : rows) {
        // A whole new Row also resets sortColumn, so the old entry's sort key is not used again.
        // The item number stays.
        if (const auto newer = byUUID.find(row.entry.uuid()); newer != byUUID.end())
            row = Row{*newer->second};
    }
    UpdateDataBrowserItems(browser);
}

void PaperRows::removeSelected()
{
    const std::vector<DataBrowserItemID> items = GetDataBrowserSelectedItems(browser);
    RemoveDataBrowserItems(browser, items);
    for (const DataBrowserItemID item : items)
        rows.erase(item);
}

void PaperRows::removeAll()
{
    RemoveAllDataBrowserItems(browser);
    rows.clear();
}

std::vector<std::string> PaperRows::selectedUUIDs() const
{
    std::vector<std::string> uuids;
    for (const DataBrowserItemID item : GetDataBrowserSelectedItems(browser))
        uuids.push_back(rows.at(item).entry.uuid());
    return uuids;
}

void PaperRows::reveal(std::string_view uuid) const
{
    // The map is keyed by item number, so finding a UUID means going through the rows.
    const auto row = std::ranges::find_if(
        rows, [&](const auto& each) { return CompareIgnoringCase(each.second.entry.uuid(), uuid) == 0; });
    if (row != rows.end())
        RevealDataBrowserItem(browser, row->first);
}
