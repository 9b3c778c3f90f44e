// Setting tables, which tie the items of a menu to ticket values, and keyword tables, which tie another vocabulary to
// them. A table is a plain array of rows; it needs no end row.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/Handles.h"
#include "services/Conventions.h"

struct _SettingMap {
    const char* key;  // of the item's text; "-" makes a separator
    SInt32 ticketValue = 0;
    FourCharCode command = 0;
    const char* featureKey = nullptr;  // when given, the row counts only while this feature is in the required state
    bool requiredState = true;
};
using SettingMap = std::span<const _SettingMap>;

// "PrinterDefault" at job level, "UseJobSetting" elsewhere: the text of every row that holds kUnset.
const char* KeyForUnsetValue(JobContext context);

// Appends the rows that count, each with its ticket value as the item's refCon and, unless `command` is given, its own
// command. Answers the number of rows, counting or not.
SInt16 PopulateMenuFromMap(CFBundleRef bundle, MenuRef menu, SettingMap map, JobContext context,
                           FourCharCode command = 0);

// Replaces the pop-up's items and sets its maximum.
SInt16 PopulatePopupButtonFromMap(CFBundleRef bundle, ControlRef popup, SettingMap map,
                                  JobContext context = kJobContextJob, FourCharCode command = 0);

// The same, with the input history of that key inserted after `insertionItem`.
SInt16 PopulatePopupButtonFromMapAndHistory(CFBundleRef bundle, ControlRef popup, SettingMap map, JobContext context,
                                            std::string_view historyKey, MenuItemIndex insertionItem,
                                            FourCharCode historyCommand, FourCharCode command = 0);

// False, and nothing changes, when no item has the value.
bool SetPopupButtonToTicketValue(ControlRef popup, SInt32 ticketValue);
SInt32 GetPopupButtonTicketValue(ControlRef popup);

// A row of value 0 only carries a text; it ends these two searches and is their answer.
// The row's position from 1, or -1.
SInt32 TicketToUI(SettingMap map, SInt32 ticketValue);
// Empty when there is no such row.
std::string_view LocalizedKeyForTicketValue(SettingMap map, SInt32 ticketValue);

// kUnset for a position outside the table.
SInt32 UIToTicket(SettingMap map, SInt32 position);
SInt32 CountMaps(SettingMap map);

struct KeywordRow {
    const char* keyword;
    SInt32 value;
};
using KeywordMap = std::span<const KeywordRow>;

// Of the first row that matches; the keyword is NULL when none does.
const char* KeywordForValue(KeywordMap map, SInt32 value);
std::optional<SInt32> ValueForKeyword(KeywordMap map, std::string_view keyword);
