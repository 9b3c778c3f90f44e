// The preferences of the Named Paper dialog, which the stock library file keeps as an array of switches.
#pragma once

#include <array>
#include <optional>

#include "platform/Types.h"
#include "platform/foundation/CFCollections.h"

class StockLibraryPreferences {
public:
    // The first switches show the columns from the size to the comment.
    static constexpr SInt32 kColumnCount = 11;
    enum Switch : SInt32 {
        kOpensOnMyPaperList = kColumnCount,
        kAllowsDuplicateNames,
        kShowsUnsupportedValues,
        kShowsUnsupportedAttributes,
        kSwitchCount,
    };

    static StockLibraryPreferences Read();
    // Whether they reached the file.
    static bool Write(const std::array<bool, kSwitchCount>& switches);

    // Nothing for a switch that was never stored.
    std::optional<bool> isOn(SInt32 index) const;
    bool hidesColumn(SInt32 index) const;
    bool allowsDuplicateNames() const { return isOn(kAllowsDuplicateNames).value_or(true); }
    // It ends with the columns, and stands for the user's list with duplicate names allowed.
    bool isOlderForm() const;

private:
    CFTypeRef storedValue(SInt32 index) const;

    Ref<CFArrayRef> stored;  // NULL when there are none
};
