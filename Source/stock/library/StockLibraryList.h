// A list of named papers, keyed by UUID: the user's, which is kept in the stock library file, or the printer's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stock/library/StockLibrary.h"

// Every change of the user's list is written at once. It starts from what the file holds then, since another
// application's print dialog may have changed it.
class StockLibraryList {
public:
    // One that is only in memory starts empty.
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

    // Answers the entry's new UUID.
    std::string add(StockLibrary entry);
    void update(std::string_view uuid, const StockLibrary& entry);
    // Gives the entry's stock to the first paper of the same name, if there is one.
    void replace(const StockLibrary& entry);
    void remove(std::string_view uuid);
    void removeAll();

    void setInUse(std::string_view uuid);
    void setNotInUse(std::string_view uuid);
    // Of every entry but those with unsupported values.
    void clearStatus();

    // Writes the file once for all that `changes` does to the list.
    void change(const std::function<void()>& changes);

private:
    void read();
    void write();
    std::optional<StockLibrary> entryNamed(std::string_view name) const;
    void setStatus(std::string_view uuid, SInt32 status);

    Dictionary entries;
    const bool inMemory;
    bool isChanging = false;
    bool isAheadOfFile = false;  // the last write failed
};
