/*
 * Turns a named paper into its stored dictionary and back, and tests its values against what the
 * stock menus offer. One table of tests serves two purposes. Reading an entry only marks its
 * status and leaves its values alone, while validateAndFixStockEntry changes the stock it is
 * given.
 */
#include "stock/library/StockLibrary.h"

#include "stock/StockMaps.h"
#include "stock/library/StockLibraryKeys.h"

namespace {

bool IsIn(SettingMap map, SInt32 value)
{
    return TicketToUI(map, value) != -1;
}

struct OfferedValues {
    bool (*allow)(const Stock&);
    void (Stock::*unset)(SInt32);  // what gives way when they do not
};

// A weight passes as a menu item or as any number in the custom range; a finish must be in both of
// its maps.
constexpr OfferedValues kOfferedValues[] = {
    {[](const Stock& stock) { return IsIn(StockColorMap, stock.color()); }, &Stock::setColor},
    {[](const Stock& stock) { return IsIn(StockTypeMap, stock.type()); }, &Stock::setType},
    {[](const Stock& stock) { return IsIn(StockPunchedMap, stock.punched()); }, &Stock::setPunched},
    {[](const Stock& stock) { return IsIn(WeightMap, stock.weight()) || kStockWeightRange.contains(stock.weight()); },
     &Stock::setWeight},
    {[](const Stock& stock) { return IsIn(SidesCoatedMap, stock.sidesCoated()); }, &Stock::setCoatingType},
    {[](const Stock& stock) { return IsIn(FinishMap, stock.finish()) && IsIn(FinishMap1, stock.finish()); },
     &Stock::setFinish},
    {[](const Stock& stock) { return IsIn(GrainMap, stock.grain()); }, &Stock::setGrain},
};

}  // namespace

// Nothing is tested here: the status stays kStockStatusNone, and the UUID is empty until a list
// assigns one.
StockLibrary::StockLibrary(const Stock& stock) : entryName(stock.customName())
{
    setStock(stock);
}

StockLibrary::StockLibrary(DictionaryView entry)
    : entryStatus(entry.integer(StockLibraryKey::kStatus).value_or(kStockStatusNone)),
      entryStock(entry.dictionary(StockLibraryKey::kStock)),
      entryUUID(entry.string(StockLibraryKey::kUUID).value_or("")),
      entryName(entry.string(StockLibraryKey::kName).value_or(""))
{
    validateStockEntry();
}

Dictionary StockLibrary::asTicket() const
{
    Dictionary entry;
    entry.set(StockLibraryKey::kStatus, status());
    entry.set(StockLibraryKey::kStock, stock().asTicket());
    // Empty texts are left out, and the reading constructor turns a missing key back into an empty
    // text.
    if (!uuid().empty())
        entry.set(StockLibraryKey::kUUID, uuid());
    if (!name().empty())
        entry.set(StockLibraryKey::kName, name());
    return entry;
}

void StockLibrary::validateStockEntry()
{
    // Unsupported values come first: a paper with an unknown colour and a finish gets that status.
    // If neither case applies, the stored status stands.
    if (!std::ranges::all_of(kOfferedValues, [&](const OfferedValues& values) { return values.allow(stock()); }))
        setStatus(kStockStatusUnsupportedValues);
    else if (stock().finish() != kUnset || stock().grain() != kUnset)
        setStatus(kStockStatusUnsupportedAttributes);
}

void validateAndFixStockEntry(Stock& stock)
{
    for (const OfferedValues& values : kOfferedValues) {
        if (!values.allow(stock)) {
            (stock.*values.unset)(kUnset);
            stock.clearCustomName();
        }
    }
}
