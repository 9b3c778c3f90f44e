/*
 * Keeps the input histories of one preferences file, each an array of strings under its own key,
 * reading a list whole and writing it back as a merged change.
 */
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
    // kInputHistories carries no length, so a key with the same unit and this box's `longest` is
    // made here.
    StoredValue history(StoredKey{"", kInputHistories.unit, longest}, historyKey);
    history.remember(CreateArrayOfStrings(read));
    const StoredChange change = history.change(CreateArrayOfStrings(entries));
    return ChangeUserPreferences(kHistoryFile, {&change, 1});
}
