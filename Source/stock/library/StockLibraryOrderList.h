// The UUIDs of the papers used last, as the stock library file keeps them.
#pragma once

#include <string>
#include <vector>

#include "platform/foundation/CFCollections.h"

class StockLibraryOrderList {
public:
    StockLibraryOrderList();
    StockLibraryOrderList(const StockLibraryOrderList&) = delete;
    StockLibraryOrderList& operator=(const StockLibraryOrderList&) = delete;
    ~StockLibraryOrderList();

    // The most recent first.
    const std::vector<std::string>& stockOrderList() const { return orderList; }

    // These two are written at once, merged with what another dialog did to the list meanwhile. They answer whether
    // the change reached the file.
    bool updateOrderList(std::string uuid);
    bool remove(std::string uuid);

    void clearOrderList() { orderList.clear(); }

private:
    bool write();

    Ref<CFArrayRef> readList;  // as the file held it when the list last looked
    std::vector<std::string> orderList;
};
