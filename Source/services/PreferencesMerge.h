// How one dialog's changes to a stored file are laid over what another dialog stored there in the meantime.
//
// An owner names its key and how it is merged. What the owner read there and what it wants there now tell what it
// changed; only that reaches the file, and the rest comes from the disk. Where both changed one unit, this change wins
// for that unit alone.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "platform/foundation/CFCollections.h"

enum class MergeUnit {
    Whole,    // the value as one
    Entries,  // a dictionary, entry by entry: a paper by its UUID, a column by its code
    List,     // an array of strings, each by its text: both sides' additions and removals stay
};

struct StoredChange {
    std::string key;
    Ref<CFTypeRef> before;  // as the owner read it; NULL when it was absent
    Ref<CFTypeRef> after;   // as the owner wants it; NULL removes it
    MergeUnit unit = MergeUnit::Whole;
    size_t longest = std::numeric_limits<size_t>::max();  // of a list; the entries beyond are dropped
};

// Whether the owner changed anything. An absent container and an empty one are the same to Entries and List.
bool ChangesSomething(const StoredChange& change);

// Whether the disk's value is absent or has the form that the unit merges. Another form cannot be merged into.
bool FitsUnit(CFTypeRef onDisk, MergeUnit unit);

// The value that the file is to hold under the change's key; NULL for none.
Ref<CFTypeRef> MergedValue(CFTypeRef onDisk, const StoredChange& change);

// Starts from the disk's list. What the owner removed goes; what it added, or moved, is placed after the entry that
// it follows in `after`, or first.
std::vector<std::string> MergeLists(const std::vector<std::string>& onDisk, const std::vector<std::string>& before,
                                    const std::vector<std::string>& after);
