// The user's stock library file, and what is kept in it.
#pragma once

constexpr char kStockLibraryFile[] = "com.orvel.print.stocklibrary";

namespace StockLibraryKey {
constexpr char kStockList[] = "com.orvel.print.StockLibrary.StockList";  // UUID -> entry
constexpr char kStockMenuList[] = "com.orvel.print.StockLibrary.StockMenuList";
constexpr char kPreferences[] = "com.orvel.print.StockLibrary.Preferences";
constexpr char kSelectedRow[] = "com.orvel.print.StockLibrary.SelectedRow";
constexpr char kColumnWidths[] = "com.orvel.print.StockLibrary.ColumnWidths";

// Of one entry.
constexpr char kStatus[] = "EntryStatus";
constexpr char kStock[] = "Stock";
constexpr char kUUID[] = "com.orvel.print.StockLibrary.UUID";
constexpr char kName[] = "com.orvel.print.StockLibrary.NameKey";
}  // namespace StockLibraryKey
