// The UUIDs of the papers used last, as the stock library file keeps them.
#pragma once

#include <string>
#include <vector>

class StockLibraryOrderList {
public:
    StockLibraryOrderList();
    StockLibraryOrderList(const StockLibraryOrderList&) = delete;
    StockLibraryOrderList& operator=(const StockLibraryOrderList&) = delete;
    ~StockLibraryOrderList();

    // The most recent first.
    const std::vector<std::string>& stockOrderList() const { return orderList; }

    // These two are written at once.
    void updateOrderList(std::string uuid);
    void remove(std::string uuid);

    void clearOrderList() { orderList.clear(); }

private:
    void write() const;

    std::vector<std::string> orderList;
};
