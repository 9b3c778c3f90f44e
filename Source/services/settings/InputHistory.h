// What the user typed into a name field in earlier dialogs, most recent first.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ReadInputHistory(std::string_view historyKey);

// Lays over the file what `entries` adds to and drops from `read`, the history as its box read it, so that what another
// dialog added meanwhile stays, up to `longest` entries in all. False when that did not reach the file.
bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> read,
                       std::span<const std::string> entries, size_t longest);
// Makes the history hold just `entries`.
bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> entries);
