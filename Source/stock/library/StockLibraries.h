// The lists of named papers that a print dialog has. They belong to the main thread.
#pragma once

#include <memory>
#include <span>

#include "stock/library/StockLibraryList.h"

// "My Paper List"; NULL outside a print dialog.
extern std::unique_ptr<StockLibraryList> _stockLibraryList;
// "Printer Paper List"; NULL until it is first wanted.
extern std::unique_ptr<StockLibraryList> gPrinterStockLibraryList;
// The one that the Named Paper dialog shows, or showed last. NULL stands for a printer's list that is yet to come.
extern StockLibraryList* currentStockLibraryList;

// Reads the user's list, which becomes the current one, and the order list.
void OpenStockLibrary();
// Writes both back.
void CloseStockLibrary();

// Replaces the papers of the printer's list. The list itself stays, since it may be the current one.
void SetPrinterStocks(std::span<const Stock> stocks);
