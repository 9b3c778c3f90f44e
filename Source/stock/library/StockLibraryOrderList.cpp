#include "stock/library/StockLibraryOrderList.h"

#include "services/Preferences.h"
#include "stock/library/StockLibraryKeys.h"

namespace {

constexpr size_t kLongestOrderList = 25;

}  // namespace

StockLibraryOrderList::~StockLibraryOrderList()
{
    if (hasRead)
        write();
}

void StockLibraryOrderList::read() const
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    readList = Retained(DictionaryView(file).array(StockLibraryKey::kStockMenuList));
    orderList = StringsInArray(readList);
    hasRead = true;
}

const std::vector<std::string>& StockLibraryOrderList::stockOrderList() const
{
    if (!hasRead)
        read();
    return orderList;
}

bool StockLibraryOrderList::write()
{
    const StoredChange change{StockLibraryKey::kStockMenuList, readList, CreateArrayOfStrings(orderList),
                              MergeUnit::List, kLongestOrderList};
    if (!ChangeUserPreferences(kStockLibraryFile, {&change, 1}))
        return false;
    // What another dialog added or removed meanwhile is part of the list now.
    read();
    return true;
}

bool StockLibraryOrderList::updateOrderList(std::string uuid)
{
    stockOrderList();
    std::erase(orderList, uuid);
    orderList.insert(orderList.begin(), std::move(uuid));
    if (orderList.size() > kLongestOrderList)
        orderList.resize(kLongestOrderList);
    return write();
}

bool StockLibraryOrderList::remove(std::string uuid)
{
    stockOrderList();
    std::erase(orderList, uuid);
    return write();
}

void StockLibraryOrderList::clearOrderList()
{
    stockOrderList();
    orderList.clear();
}
