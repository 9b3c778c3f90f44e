// What the user typed into a name field in earlier dialogs, most recent first.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ReadInputHistory(std::string_view historyKey);
bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> entries);
