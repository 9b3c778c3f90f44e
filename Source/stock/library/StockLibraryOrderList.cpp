#include "stock/library/StockLibraryOrderList.h"

#include "services/Preferences.h"
#include "stock/library/StockLibraryKeys.h"

namespace {

constexpr size_t kLongestOrderList = 25;

}  // namespace

StockLibraryOrderList::StockLibraryOrderList()
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    readList = Retained(DictionaryView(file).array(StockLibraryKey::kStockMenuList));
    orderList = StringsInArray(readList);
}

StockLibraryOrderList::~StockLibraryOrderList()
{
    write();
}

bool StockLibraryOrderList::write()
{
    const StoredChange change{StockLibraryKey::kStockMenuList, readList, CreateArrayOfStrings(orderList),
                              MergeUnit::List, kLongestOrderList};
    if (!ChangeUserPreferences(kStockLibraryFile, {&change, 1}))
        return false;
    // What another dialog added or removed meanwhile is part of the list now.
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    readList = Retained(DictionaryView(file).array(StockLibraryKey::kStockMenuList));
    orderList = StringsInArray(readList);
    return true;
}

bool StockLibraryOrderList::updateOrderList(std::string uuid)
{
    std::erase(orderList, uuid);
    orderList.insert(orderList.begin(), std::move(uuid));
    if (orderList.size() > kLongestOrderList)
        orderList.resize(kLongestOrderList);
    return write();
}

bool StockLibraryOrderList::remove(std::string uuid)
{
    std::erase(orderList, uuid);
    return write();
}
