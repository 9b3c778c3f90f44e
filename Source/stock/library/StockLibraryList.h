// A list of named papers, keyed by UUID: the user's, which is kept in the stock library file, or the printer's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/PreferencesMerge.h"
#include "stock/library/StockLibrary.h"

// Every change of the user's list is written at once, and only what it changes reaches the file: another
// application's print dialog may have changed other papers meanwhile, and the list holds theirs too afterwards. A
// change that cannot be written is undone: the list holds what the file holds, or, where another program has damaged
// the file, what the list read last. The changing calls answer whether the
// change reached the file; inside change() they always do, and change() answers for them all. Without a Preferences
// folder, the user's list lives in memory as the printer's does.
class StockLibraryList {
public:
    // One that is only in memory starts empty. The user's reads its file when it is first asked, so that a dialog
    // that never looks at it never reads it.
    explicit StockLibraryList(bool inMemory = false);
    StockLibraryList(const StockLibraryList&) = delete;
    StockLibraryList& operator=(const StockLibraryList&) = delete;
    ~StockLibraryList();

    // In the order of their keys, each with its key as its UUID. A stored value that is no entry is left out.
    std::vector<StockLibrary> stockList() const;
    std::optional<StockLibrary> entry(std::string_view uuid) const;

    // Whether a paper has this name, ignoring case.
    bool isDuplicate(std::string_view name) const;
    // The UUID of the first paper that equals the stock.
    std::optional<std::string> findMatch(const Stock& stock) const;

    // Answers the entry's new UUID; nothing when it could not be stored.
    std::optional<std::string> add(StockLibrary entry);
    bool update(std::string_view uuid, const StockLibrary& entry);
    // Gives the entry's stock to the first paper of the same name, if there is one.
    bool replace(const StockLibrary& entry);
    bool remove(std::string_view uuid);
    bool removeAll();

    bool setInUse(std::string_view uuid);
    bool setNotInUse(std::string_view uuid);
    // Of every entry but those with unsupported values.
    bool clearStatus();

    // Writes the file once for all that `changes` does to the list. What only tidies what the list read (a mark of
    // use, a paper in its standard form) reaches only the fields that the file still holds as read, and brings back
    // no paper that another dialog removed meanwhile.
    bool change(const std::function<void()>& changes, Intent intent = Intent::Change);

    // Where the last change kept the file, which could not be read, before it replaced it; empty when it did not.
    const std::string& keptFile() const { return kept; }

private:
    void read() const;
    void readOnce() const;
    bool write(Intent intent);
    std::optional<StockLibrary> entryNamed(std::string_view name) const;
    bool setStatus(std::string_view uuid, SInt32 status);

    mutable StoredValue readEntries;  // as the file held them when the list last looked; shared, never changed
    mutable Dictionary entries;
    std::string kept;
    const bool inMemory;
    mutable bool hasRead = false;
    bool isChanging = false;
};
