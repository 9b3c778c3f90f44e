#include "stock/library/StockLibraryOrderList.h"

#include "services/Preferences.h"
#include "stock/library/StockLibraryKeys.h"

namespace {

constexpr size_t kLongestOrderList = 25;

}  // namespace

StockLibraryOrderList::StockLibraryOrderList()
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    orderList = StringsInArray(DictionaryView(file).array(StockLibraryKey::kStockMenuList));
}

StockLibraryOrderList::~StockLibraryOrderList()
{
    write();
}

void StockLibraryOrderList::write() const
{
    WriteUserPreference(kStockLibraryFile, StockLibraryKey::kStockMenuList, CreateArrayOfStrings(orderList));
}

void StockLibraryOrderList::updateOrderList(std::string uuid)
{
    std::erase(orderList, uuid);
    orderList.insert(orderList.begin(), std::move(uuid));
    if (orderList.size() > kLongestOrderList)
        orderList.resize(kLongestOrderList);
    write();
}

void StockLibraryOrderList::remove(std::string uuid)
{
    std::erase(orderList, uuid);
    write();
}
