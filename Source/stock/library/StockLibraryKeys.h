// The user's stock library file, and what is kept in it.
#pragma once

#include "services/PreferencesMerge.h"

constexpr char kStockLibraryFile[] = "com.orvel.print.stocklibrary";

namespace StockLibraryKey {
// UUID -> entry: each paper by itself.
constexpr StoredKey kStockList{"com.orvel.print.StockLibrary.StockList", MergeUnit::Entries};
// The papers used last, the most recent first.
constexpr StoredKey kStockMenuList{"com.orvel.print.StockLibrary.StockMenuList", MergeUnit::List, 25};
// These two are chosen as a whole.
constexpr StoredKey kPreferences{"com.orvel.print.StockLibrary.Preferences"};
constexpr StoredKey kSelectedRow{"com.orvel.print.StockLibrary.SelectedRow"};
// Column code -> width: each column by itself.
constexpr StoredKey kColumnWidths{"com.orvel.print.StockLibrary.ColumnWidths", MergeUnit::Entries};

// Of one entry.
constexpr char kStatus[] = "EntryStatus";
constexpr char kStock[] = "Stock";
constexpr char kUUID[] = "com.orvel.print.StockLibrary.UUID";
constexpr char kName[] = "com.orvel.print.StockLibrary.NameKey";
}  // namespace StockLibraryKey
