#include "services/settings/InputHistory.h"

#include <limits>

#include "services/Preferences.h"

namespace {

constexpr char kHistoryFile[] = "com.orvel.print.inputhistory.plist";

Ref<CFArrayRef> StoredHistory(std::string_view historyKey)
{
    const auto file = CopyUserPreferences(kHistoryFile);
    return Retained(DictionaryView(file).array(historyKey));
}

bool Write(std::string_view historyKey, Ref<CFTypeRef> before, std::span<const std::string> entries, MergeUnit unit,
           size_t longest = std::numeric_limits<size_t>::max())
{
    const StoredChange change{std::string(historyKey), std::move(before), CreateArrayOfStrings(entries), unit, longest};
    return ChangeUserPreferences(kHistoryFile, {&change, 1});
}

}  // namespace

std::vector<std::string> ReadInputHistory(std::string_view historyKey)
{
    return StringsInArray(StoredHistory(historyKey));
}

bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> read,
                       std::span<const std::string> entries, size_t longest)
{
    return Write(historyKey, CreateArrayOfStrings(read), entries, MergeUnit::List, longest);
}

bool WriteInputHistory(std::string_view historyKey, std::span<const std::string> entries)
{
    return Write(historyKey, StoredHistory(historyKey), entries, MergeUnit::Whole);
}
