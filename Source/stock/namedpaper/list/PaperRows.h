// The rows of the Named Paper list. Each keeps a copy of its entry, so that drawing and sorting read no dictionaries.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "stock/namedpaper/list/PaperColumns.h"

class PaperRows {
public:
    // Supplies the browser's callbacks for as long as it lives, and sorts by name.
    PaperRows(CFBundleRef bundle, JobContext context, ControlRef browser);
    PaperRows(const PaperRows&) = delete;
    PaperRows& operator=(const PaperRows&) = delete;
    ~PaperRows();

    void onNotification(std::function<void(DataBrowserNotification)> action) { notify = std::move(action); }

    void add(std::span<const StockLibrary> entries);
    // Each entry takes the place of its earlier self, where that has a row.
    void update(std::span<const StockLibrary> entries);
    void removeSelected();
    void removeAll();

    size_t count() const { return rows.size(); }
    // In the order shown.
    std::vector<std::string> selectedUUIDs() const;
    // Scrolls to the entry's row, if it has one, without selecting it.
    void reveal(std::string_view uuid) const;

private:
    struct Row {
        StockLibrary entry;
        DataBrowserPropertyID sortColumn = 0;  // that `sortKey` was made for
        PaperSortKey sortKey = {};
    };

    OSStatus fillCell(DataBrowserItemID item, DataBrowserPropertyID column, DataBrowserCell& cell) const;
    const PaperSortKey& sortKey(DataBrowserItemID item, DataBrowserPropertyID column);

    CFBundleRef bundle;
    ControlRef browser;
    std::function<void(DataBrowserNotification)> notify;
    std::unordered_map<DataBrowserItemID, Row> rows;  // one for every item of the browser
    DataBrowserItemID lastItem = 0;
};
