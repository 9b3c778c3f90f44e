/*
 * Keeps the UUIDs of recently used papers in memory and merges them into the stock library file.
 * Each method reads the file before it touches the list, and the destructor writes only if that
 * has happened.
 */
#include "stock/library/StockLibraryOrderList.h"

#include "services/Preferences.h"
#include "stock/library/StockLibraryKeys.h"

namespace {

constexpr size_t kLongestOrderList = StockLibraryKey::kStockMenuList.longest;

}  // namespace

StockLibraryOrderList::StockLibraryOrderList() : readList(StockLibraryKey::kStockMenuList) {}

StockLibraryOrderList::~StockLibraryOrderList()
{
    if (hasRead)
        write();
}

void StockLibraryOrderList::read() const
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    orderList = StringsInArray(CFCast<CFArrayRef>(readList.take(file)));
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
    const StoredChange change = readList.change(CreateArrayOfStrings(orderList));
    // After a failure the list keeps its change in memory, and the destructor tries to write it
    // again.
    if (!ChangeUserPreferences(kStockLibraryFile, {&change, 1}))
        return false;
    // What another dialog added or removed meanwhile is part of the list now.
    read();
    return true;
}

bool StockLibraryOrderList::updateOrderList(std::string uuid)
{
    stockOrderList();
    // Erased first so that no UUID appears twice: using C in A, B, C gives C, A, B.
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
    // Reading first sets hasRead, without which the destructor would not write the emptied list.
    stockOrderList();
    orderList.clear();
}
