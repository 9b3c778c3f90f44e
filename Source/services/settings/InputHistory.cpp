#include "services/settings/InputHistory.h"

#include "services/Preferences.h"

constexpr char kHistoryFile[] = "com.orvel.print.inputhistory.plist";

std::vector<std::string> ReadInputHistory(std::string_view historyKey)
{
    return StringsInArray(Dictionary(CopyUserPreferences(kHistoryFile)).array(historyKey));
}

bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> entries)
{
    return WriteUserPreference(kHistoryFile, historyKey, CreateArrayOfStrings(entries));
}
