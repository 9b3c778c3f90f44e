#include "services/settings/InputHistory.h"

#include "services/Preferences.h"

namespace {

constexpr char kHistoryFile[] = "com.orvel.print.inputhistory.plist";

}  // namespace

std::vector<std::string> ReadInputHistory(std::string_view historyKey)
{
    return StringsInArray(Dictionary(CopyUserPreferences(kHistoryFile)).array(historyKey));
}

bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> read,
                       std::span<const std::string> entries, size_t longest)
{
    const StoredChange change{std::string(historyKey), CreateArrayOfStrings(read), CreateArrayOfStrings(entries),
                              MergeUnit::List, longest};
    return ChangeUserPreferences(kHistoryFile, {&change, 1});
}

bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> entries)
{
    return WriteUserPreference(kHistoryFile, historyKey, CreateArrayOfStrings(entries));
}
