/*
 * Keeps the dialog's switches as one array in which a switch is known only by its position, so the
 * order of the enum is the stored format, and an index past the end of a shorter array means a
 * switch that was never stored.
 */
#include "stock/namedpaper/preferences/StockLibraryPreferences.h"

#include "services/Preferences.h"
#include "stock/library/StockLibraryKeys.h"

StockLibraryPreferences StockLibraryPreferences::Read()
{
    const auto file = CopyUserOrMachinePreferences(kStockLibraryFile);
    StockLibraryPreferences preferences;
    preferences.stored = Retained(DictionaryView(file).array(StockLibraryKey::kPreferences));
    return preferences;
}

bool StockLibraryPreferences::Write(const std::array<bool, kSwitchCount>& switches)
{
    const auto array = Adopt(CFArrayCreateMutable());
    for (const bool isOn : switches)
        CFArrayAppendValue(array, CFBooleanGet(isOn));
    return WriteUserPreference(kStockLibraryFile, StockLibraryKey::kPreferences, array);
}

CFTypeRef StockLibraryPreferences::storedValue(SInt32 index) const
{
    const auto values = CFArrayGetValues(stored);
    return index < std::ssize(values) ? values[index].get() : nullptr;
}

bool StockLibraryPreferences::isOlderForm() const
{
    return stored && !storedValue(kOpensOnMyPaperList);
}

std::optional<bool> StockLibraryPreferences::isOn(SInt32 index) const
{
    // An array of 11 values ends at index 10: indexes 11 and 12 then count as on, while 13 and 14
    // still give nothing.
    if (isOlderForm() && (index == kOpensOnMyPaperList || index == kAllowsDuplicateNames))
        return true;
    CFTypeRef value = storedValue(index);
    return value ? std::optional(AsBoolean(value).value_or(false)) : std::nullopt;
}

bool StockLibraryPreferences::hidesColumn(SInt32 index) const
{
    // A value that AsBoolean cannot read leaves the column shown, whereas isOn takes it as off.
    return !AsBoolean(storedValue(index)).value_or(true);
}
