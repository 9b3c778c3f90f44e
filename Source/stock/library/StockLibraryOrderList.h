// The UUIDs of the papers used last, as the stock library file keeps them.
#pragma once

#include <string>
#include <vector>

#include "services/PreferencesMerge.h"

class StockLibraryOrderList {
public:
    // It reads the file when it is first asked, and writes it back at the end only then.
    StockLibraryOrderList();
    StockLibraryOrderList(const StockLibraryOrderList&) = delete;
    StockLibraryOrderList& operator=(const StockLibraryOrderList&) = delete;
    ~StockLibraryOrderList();

    // The most recent first.
    const std::vector<std::string>& stockOrderList() const;

    // These two are written at once, merged with what another dialog did to the list meanwhile. They answer whether
    // the change reached the file.
    bool updateOrderList(std::string uuid);
    bool remove(std::string uuid);

    void clearOrderList();

private:
    void read() const;
    bool write();

    mutable StoredValue readList;  // as the file held it when the list last looked
    mutable std::vector<std::string> orderList;
    mutable bool hasRead = false;
};
