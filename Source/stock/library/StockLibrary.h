// One named paper of a stock library.
#pragma once

#include <string>

#include "stock/Stock.h"

enum StockLibraryStatus : SInt32 {
    kStockStatusNone,
    kStockStatusInUse,                  // by the job or by a special page
    kStockStatusUnsupportedValues,      // that the stock menus do not offer
    kStockStatusUnsupportedAttributes,  // a finish or a grain, which the job ticket does not carry
};

class StockLibrary {
public:
    StockLibrary() = default;
    // Named as the stock is.
    explicit StockLibrary(const Stock& stock);
    // Works the two unsupported statuses out afresh.
    explicit StockLibrary(DictionaryView entry);

    Dictionary asTicket() const;

    SInt32 status() const { return entryStatus; }
    const Stock& stock() const { return entryStock; }
    const std::string& uuid() const { return entryUUID; }
    const std::string& name() const { return entryName; }

    void setStatus(SInt32 status) { entryStatus = status; }
    void setStock(const Stock& stock) { entryStock = stock; }
    void setUUID(std::string uuid) { entryUUID = std::move(uuid); }
    void setName(std::string name) { entryName = std::move(name); }

private:
    void validateStockEntry();

    SInt32 entryStatus = kStockStatusNone;
    Stock entryStock;
    std::string entryUUID;
    std::string entryName;
};

// Unsets what the stock menus do not offer. A stock that changes is no longer the named paper.
void validateAndFixStockEntry(Stock& stock);
