// Named papers for tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stock/library/StockLibraryList.h"

// Paper("Cream", {{&Stock::setWeight, 90}})
inline Stock Paper(std::string name, std::initializer_list<std::pair<void (Stock::*)(SInt32), SInt32>> values = {})
{
    Stock stock;
    stock.setCustomName(std::move(name));
    // Applies the values in the order written, which matters where one setter changes what another
    // has set.
    for (const auto& [set, value] : values)
        (stock.*set)(value);
    return stock;
}

// Keeps the order of stockList() and lists unnamed papers as empty strings, so the result has one
// name per entry.
inline std::vector<std::string> NamesIn(const StockLibraryList& list)
{
    std::vector<std::string> names;
    for (const StockLibrary& entry : list.stockList())
        names.push_back(entry.stock().customName());
    return names;
}
