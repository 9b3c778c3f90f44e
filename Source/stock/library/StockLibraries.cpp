/*
 * Owns the paper lists of a print dialog from OpenStockLibrary to CloseStockLibrary. Opening again
 * keeps the lists that exist and leaves the current one as it is. The printer's list is made by
 * the first SetPrinterStocks.
 */
#include "stock/library/StockLibraries.h"

#include "stock/library/StockLibraryOrderList.h"

std::unique_ptr<StockLibraryList> _stockLibraryList;
std::unique_ptr<StockLibraryList> gPrinterStockLibraryList;
StockLibraryList* currentStockLibraryList = nullptr;

namespace {

std::unique_ptr<StockLibraryOrderList> _stockLibraryOrderList;

}  // namespace

void OpenStockLibrary()
{
    if (!_stockLibraryList) {
        _stockLibraryList = std::make_unique<StockLibraryList>();
        currentStockLibraryList = _stockLibraryList.get();
    }
    if (!_stockLibraryOrderList)
        _stockLibraryOrderList = std::make_unique<StockLibraryOrderList>();
}

void CloseStockLibrary()
{
    // Cleared first, so that it never points to a destroyed list.
    currentStockLibraryList = nullptr;
    _stockLibraryList.reset();
    gPrinterStockLibraryList.reset();
    _stockLibraryOrderList.reset();
}

void SetPrinterStocks(std::span<const Stock> stocks)
{
    if (!gPrinterStockLibraryList)
        gPrinterStockLibraryList = std::make_unique<StockLibraryList>(true);
    gPrinterStockLibraryList->removeAll();
    for (const Stock& stock : stocks)
        gPrinterStockLibraryList->add(StockLibrary(stock));
}
