/*
 * Sets up the panel's state with default stocks and registers it globally until it is destroyed.
 */
#include "paperoutput/PaperOutputContext.h"

#include "paperoutput/jobtypes/LocalTime.h"
#include "stock/library/StockLibraries.h"

_PaperOutputContext* _paperOutputContext = nullptr;

_PaperOutputContext::_PaperOutputContext() : jobStock(std::make_unique<Stock>())
{
    DefaultStock(jobStock.get(), kJobContextJob);
    DefaultStock(&padBackCoverStock, kJobContextJob);
    delayedPrintTime = StartOfTomorrow();
    stockMenuData.bundle = bundle;
    // A plain pointer: whoever replaces jobStock must set it again, or the menu uses a freed
    // stock.
    stockMenuData.stock = jobStock.get();
    _paperOutputContext = this;
}

_PaperOutputContext::~_PaperOutputContext()
{
    CloseStockLibrary();
    // A context constructed later may have taken over; its registration must survive.
    if (_paperOutputContext == this)
        _paperOutputContext = nullptr;
}
