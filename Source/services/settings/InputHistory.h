// What the user typed into a name field in earlier dialogs, most recent first.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/PreferencesMerge.h"

// Every history of the file, each under its field's name; each box gives its own length.
constexpr StoredKey kInputHistories{"", MergeUnit::List};

std::vector<std::string> ReadInputHistory(std::string_view historyKey);

// Lays over the file what `entries` adds to and drops from `read`, the history as its box read it, so that what another
// dialog added meanwhile stays, up to `longest` entries in all. False when that did not reach the file.
bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> read,
                       std::span<const std::string> entries, size_t longest);
