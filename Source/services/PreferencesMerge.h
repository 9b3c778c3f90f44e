// How one dialog's changes to a stored file are laid over what another dialog stored there in the meantime.
//
// Each stored key is declared once, beside its file's other keys, with the unit in which it merges. An owner keeps
// what it read there in a StoredValue and says through it what it wants there now; only what differs reaches the file,
// and the rest comes from the disk. Where both changed one unit, this change wins for that unit alone.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "services/ticket/Values.h"

enum class MergeUnit {
    Whole,    // the value as one
    Entries,  // a dictionary, entry by entry: a paper by its UUID, a column by its code
    List,     // an array of strings, each by its text: both sides' additions and removals stay
};

// Why an owner writes a value, which decides how much of what the file holds it may replace.
enum class Intent {
    Change,   // the user changed it: what differs from what the owner read wins, unit by unit
    Tidy,     // a tidier form of what the owner read, such as a cleared mark: each field of an entry reaches the file
              // only where the file still holds what was read there, and what the file no longer has stays away
    Replace,  // the user chose it as a whole: it wins over whatever the file holds
};

// A key of a stored file. A family of keys named as the program runs (a watermark by its name, a history by its
// field) is declared once for all its members, without a name.
struct StoredKey {
    static constexpr size_t kUnlimited = std::numeric_limits<size_t>::max();

    constexpr StoredKey(std::string_view name, MergeUnit unit = MergeUnit::Whole, size_t longest = kUnlimited)
        : name(name), unit(unit), longest(longest)
    {}
    constexpr StoredKey(const char* name, MergeUnit unit = MergeUnit::Whole, size_t longest = kUnlimited)
        : StoredKey(std::string_view(name), unit, longest)
    {}
    constexpr operator std::string_view() const { return name; }

    std::string_view name;
    MergeUnit unit;
    size_t longest;  // of a list; the entries beyond are dropped
};

struct StoredChange {
    std::string key;
    Ref<CFTypeRef> before;  // as the owner read it; NULL when it was absent
    Ref<CFTypeRef> after;   // as the owner wants it; NULL removes it
    MergeUnit unit = MergeUnit::Whole;
    size_t longest = StoredKey::kUnlimited;
    Intent intent = Intent::Change;
};

// What one owner read under one key. Its changes are measured against that, whatever the file holds when they are
// written; after a write, the owner takes what the file holds again.
class StoredValue {
public:
    explicit StoredValue(const StoredKey& key, std::string_view member = {});

    // Remembers what `file` holds under the key, and answers it; NULL for nothing.
    CFTypeRef take(DictionaryView file);
    // Where an owner measures its changes against what it shows, which it set up from what it read.
    void remember(Ref<CFTypeRef> shown) { was = std::move(shown); }
    CFTypeRef read() const { return was; }
    const std::string& key() const { return name; }

    StoredChange change(Ref<CFTypeRef> wanted, Intent intent = Intent::Change) const;

private:
    std::string name;
    MergeUnit unit;
    size_t longest;
    Ref<CFTypeRef> was;
};

// A change of one key that the owner makes without having read it: a value chosen whole, or one made where there was
// none (`intent` Tidy, so that it never replaces what another stored meanwhile).
StoredChange ChangeOf(const StoredKey& key, Ref<CFTypeRef> after, Intent intent = Intent::Replace,
                      std::string_view member = {});

// Whether the owner changed anything. An absent container and an empty one are the same to Entries and List.
bool ChangesSomething(const StoredChange& change);

// Whether the disk's value is absent or has the form that the unit merges. Another form cannot be merged into.
bool FitsUnit(CFTypeRef onDisk, MergeUnit unit);

// The value that the file is to hold under the change's key; NULL for none.
Ref<CFTypeRef> MergedValue(CFTypeRef onDisk, const StoredChange& change);

// Starts from the disk's list. What the owner removed goes, and what the other side removed stays away. What the owner
// added, or moved, is placed after the entry that it follows in `after`, or first. Of the entries that the owner kept,
// the most that keep their order among themselves count as unmoved.
std::vector<std::string> MergeLists(const std::vector<std::string>& onDisk, const std::vector<std::string>& before,
                                    const std::vector<std::string>& after);
