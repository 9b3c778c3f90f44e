#include "stock/library/StockLibraryList.h"

#include "platform/foundation/CFUUID.h"
#include "platform/foundation/Text.h"
#include "services/Preferences.h"
#include "stock/library/StockLibraryKeys.h"

namespace {

std::optional<StockLibrary> ReadEntry(std::string_view uuid, CFTypeRef stored)
{
    const DictionaryView dictionary = CFCast<CFDictionaryRef>(stored);
    if (!dictionary)
        return std::nullopt;
    StockLibrary entry(dictionary);
    entry.setUUID(std::string(uuid));
    return entry;
}

template <class Predicate>
std::optional<StockLibrary> FindEntry(DictionaryView entries, Predicate matches)
{
    for (const auto& [uuid, stored] : CFDictionaryGetEntries(entries.get())) {
        if (auto entry = ReadEntry(uuid, stored); entry && matches(entry->stock()))
            return entry;
    }
    return std::nullopt;
}

}  // namespace

StockLibraryList::StockLibraryList(bool inMemory) : inMemory(inMemory)
{
    if (!inMemory)
        read();
}

// The last chance for changes that could not be written.
StockLibraryList::~StockLibraryList()
{
    change([] {});
}

void StockLibraryList::read()
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    entries = Dictionary::CopyOf(DictionaryView(file).dictionary(StockLibraryKey::kStockList));
}

void StockLibraryList::write()
{
    isAheadOfFile = !WriteUserPreference(kStockLibraryFile, StockLibraryKey::kStockList, entries);
}

void StockLibraryList::change(const std::function<void()>& changes)
{
    if (inMemory || isChanging)
        return changes();

    if (!isAheadOfFile)
        read();
    isChanging = true;
    changes();
    isChanging = false;
    write();
}

std::vector<StockLibrary> StockLibraryList::stockList() const
{
    std::vector<StockLibrary> list;
    list.reserve(CFDictionaryGetEntries(entries.get()).size());
    for (const auto& [uuid, stored] : CFDictionaryGetEntries(entries.get())) {
        if (const auto entry = ReadEntry(uuid, stored))
            list.push_back(*entry);
    }
    return list;
}

std::optional<StockLibrary> StockLibraryList::entry(std::string_view uuid) const
{
    return ReadEntry(uuid, entries.value(uuid));
}

std::optional<StockLibrary> StockLibraryList::entryNamed(std::string_view name) const
{
    return FindEntry(entries, [&](const Stock& stock) { return CompareIgnoringCase(stock.customName(), name) == 0; });
}

bool StockLibraryList::isDuplicate(std::string_view name) const
{
    return entryNamed(name).has_value();
}

std::optional<std::string> StockLibraryList::findMatch(const Stock& stock) const
{
    const auto match = FindEntry(entries, [&](const Stock& each) { return each == stock; });
    return match ? std::optional(match->uuid()) : std::nullopt;
}

std::string StockLibraryList::add(StockLibrary entry)
{
    entry.setUUID(CFUUIDGetString(Adopt(CFUUIDCreate())));
    update(entry.uuid(), entry);
    return entry.uuid();
}

void StockLibraryList::update(std::string_view uuid, const StockLibrary& entry)
{
    change([&] { entries.set(uuid, entry.asTicket()); });
}

void StockLibraryList::replace(const StockLibrary& entry)
{
    change([&] {
        auto stored = entryNamed(entry.stock().customName());
        if (!stored)
            return;
        stored->setStock(entry.stock());
        // These two were true of the paper that has gone; reading finds them again if they still hold.
        if (stored->status() == kStockStatusUnsupportedValues || stored->status() == kStockStatusUnsupportedAttributes)
            stored->setStatus(kStockStatusNone);
        update(stored->uuid(), *stored);
    });
}

void StockLibraryList::remove(std::string_view uuid)
{
    change([&] { entries.remove(uuid); });
}

void StockLibraryList::removeAll()
{
    change([&] { entries = Dictionary(); });
}

void StockLibraryList::setStatus(std::string_view uuid, SInt32 status)
{
    change([&] {
        if (auto stored = entry(uuid)) {
            stored->setStatus(status);
            update(uuid, *stored);
        }
    });
}

void StockLibraryList::setInUse(std::string_view uuid)
{
    setStatus(uuid, kStockStatusInUse);
}

void StockLibraryList::setNotInUse(std::string_view uuid)
{
    setStatus(uuid, kStockStatusNone);
}

void StockLibraryList::clearStatus()
{
    change([&] {
        for (const StockLibrary& each : stockList()) {
            if (each.status() != kStockStatusUnsupportedValues)
                setNotInUse(each.uuid());
        }
    });
}
