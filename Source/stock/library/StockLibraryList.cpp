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

StockLibraryList::StockLibraryList(bool inMemory)
    : readEntries(StockLibraryKey::kStockList), inMemory(inMemory), hasRead(inMemory)
{}

// Every change was written, or undone, when it was made; this only writes what reached the list otherwise.
StockLibraryList::~StockLibraryList()
{
    if (!inMemory && hasRead && HasUserPreferencesFolder())
        write(Intent::Change);
}

void StockLibraryList::read() const
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    entries = Dictionary::CopyOf(CFCast<CFDictionaryRef>(readEntries.take(file)));
    hasRead = true;
}

void StockLibraryList::readOnce() const
{
    if (!hasRead)
        read();
}

bool StockLibraryList::write(Intent intent)
{
    const StoredChange change = readEntries.change(entries.ref(), intent);
    kept.clear();
    return ChangeUserPreferences(kStockLibraryFile, {&change, 1}, &kept);
}

bool StockLibraryList::change(const std::function<void()>& changes, Intent intent)
{
    // Without a Preferences folder there is no file to keep the list in, so it lives for this dialog.
    if (inMemory || isChanging || !HasUserPreferencesFolder()) {
        readOnce();
        changes();
        return true;
    }

    // The change is made on what this dialog shows; the write lays it over what the file holds then, read under the
    // lock. A fresh read here would only cost a second parse of another dialog's file.
    readOnce();
    isChanging = true;
    changes();
    isChanging = false;
    const bool written = write(intent);
    read();
    return written;
}

std::vector<StockLibrary> StockLibraryList::stockList() const
{
    readOnce();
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
    readOnce();
    return ReadEntry(uuid, entries.value(uuid));
}

std::optional<StockLibrary> StockLibraryList::entryNamed(std::string_view name) const
{
    readOnce();
    return FindEntry(entries, [&](const Stock& stock) { return CompareIgnoringCase(stock.customName(), name) == 0; });
}

bool StockLibraryList::isDuplicate(std::string_view name) const
{
    return entryNamed(name).has_value();
}

std::optional<std::string> StockLibraryList::findMatch(const Stock& stock) const
{
    readOnce();
    const auto match = FindEntry(entries, [&](const Stock& each) { return each == stock; });
    return match ? std::optional(match->uuid()) : std::nullopt;
}

std::optional<std::string> StockLibraryList::add(StockLibrary entry)
{
    entry.setUUID(CFUUIDGetString(Adopt(CFUUIDCreate())));
    return update(entry.uuid(), entry) ? std::optional(entry.uuid()) : std::nullopt;
}

bool StockLibraryList::update(std::string_view uuid, const StockLibrary& entry)
{
    return change([&] { entries.set(uuid, entry.asTicket()); });
}

bool StockLibraryList::replace(const StockLibrary& entry)
{
    return change([&] {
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

bool StockLibraryList::remove(std::string_view uuid)
{
    return change([&] { entries.remove(uuid); });
}

bool StockLibraryList::removeAll()
{
    return change([&] { entries = Dictionary(); });
}

bool StockLibraryList::setStatus(std::string_view uuid, SInt32 status)
{
    return change(
        [&] {
            if (auto stored = entry(uuid)) {
                stored->setStatus(status);
                update(uuid, *stored);
            }
        },
        Intent::Tidy);
}

bool StockLibraryList::setInUse(std::string_view uuid)
{
    return setStatus(uuid, kStockStatusInUse);
}

bool StockLibraryList::setNotInUse(std::string_view uuid)
{
    return setStatus(uuid, kStockStatusNone);
}

bool StockLibraryList::clearStatus()
{
    return change(
        [&] {
            for (const StockLibrary& each : stockList()) {
                // One that the file holds as not in use already would only be stored as it is.
                const bool isStoredUnused =
                    entries.dictionary(each.uuid()).integer(StockLibraryKey::kStatus) == kStockStatusNone;
                if (each.status() != kStockStatusUnsupportedValues && !isStoredUnused)
                    setNotInUse(each.uuid());
            }
        },
        Intent::Tidy);
}
