/*
 * Fills menus from setting tables and translates between ticket values, table positions and
 * keywords. A menu item carries its ticket value as refCon, so a pop-up's value is set and read
 * through its menu alone, without the table. TicketToUI and UIToTicket count table rows instead,
 * and these differ from item numbers as soon as a row is left out of the menu.
 */
#include "services/settings/SettingMap.h"

#include "services/ppd/InstallableOptions.h"
#include "services/settings/InputHistory.h"
#include "services/settings/Localization.h"

namespace {

bool Counts(const _SettingMap& row)
{
    // A row with `requiredState` false counts only while its feature is not installed.
    return !row.featureKey || getInstalledFeature(row.featureKey) == row.requiredState;
}

SettingMap::iterator FindRow(SettingMap map, SInt32 ticketValue)
{
    return std::ranges::find_if(map, [&](const _SettingMap& row) {
        // Value 0 is tested before Counts, so rows behind such a row are out of reach: with the
        // values 3, 0, 7 a search for 7 ends at the second row.
        return row.ticketValue == 0 || (row.ticketValue == ticketValue && Counts(row));
    });
}

std::string ItemText(CFBundleRef bundle, const _SettingMap& row, JobContext context)
{
    if (row.ticketValue == kUnset)
        return Localized(bundle, KeyForUnsetValue(context));
    // The separator mark bypasses the string table, where a key without a text comes back as
    // "STRING NOT FOUND".
    return std::string_view(row.key) == kMenuSeparatorText ? row.key : Localized(bundle, row.key);
}

}  // namespace

const char* KeyForUnsetValue(JobContext context)
{
    return context == kJobContextJob ? "PrinterDefault" : "UseJobSetting";
}

SInt16 PopulateMenuFromMap(CFBundleRef bundle, MenuRef menu, SettingMap map, JobContext context, FourCharCode command)
{
    for (const _SettingMap& row : map) {
        if (Counts(row))
            AppendMenuItem(menu, {ItemText(bundle, row, context), command ? command : row.command, row.ticketValue});
    }
    return static_cast<SInt16>(CountMaps(map));
}

SInt16 PopulatePopupButtonFromMap(CFBundleRef bundle, ControlRef popup, SettingMap map, JobContext context,
                                  FourCharCode command)
{
    // The empty history key skips the insertion, so the two zeros after it are not used.
    return PopulatePopupButtonFromMapAndHistory(bundle, popup, map, context, {}, 0, 0, command);
}

SInt16 PopulatePopupButtonFromMapAndHistory(CFBundleRef bundle, ControlRef popup, SettingMap map, JobContext context,
                                            std::string_view historyKey, MenuItemIndex insertionItem,
                                            FourCharCode historyCommand, FourCharCode command)
{
    MenuRef menu = GetControlMenu(popup);
    DeleteAllMenuItems(menu);
    SInt16 count = PopulateMenuFromMap(bundle, menu, map, context, command);
    if (!historyKey.empty()) {
        for (const std::string& entry : ReadInputHistory(historyKey)) {
            // Moving the insertion point along keeps the entries in their order: from 2, they go
            // in after items 2, 3, 4 and so on.
            InsertMenuItem(menu, insertionItem++, {.text = entry, .command = historyCommand, .isLiteral = true});
            ++count;
        }
    }
    SetControlMaximum(popup, count);
    return count;
}

bool SetPopupButtonToTicketValue(ControlRef popup, SInt32 ticketValue)
{
    const MenuItemIndex item = FindMenuItemWithRefCon(GetControlMenu(popup), ticketValue);
    return item != 0 && SetControlValue(popup, item) == noErr;
}

SInt32 GetPopupButtonTicketValue(ControlRef popup)
{
    return GetMenuItem(GetControlMenu(popup), GetControlValue(popup)).refCon;
}

SInt32 TicketToUI(SettingMap map, SInt32 ticketValue)
{
    const auto row = FindRow(map, ticketValue);
    return row == map.end() ? -1 : static_cast<SInt32>(row - map.begin()) + 1;
}

std::string_view LocalizedKeyForTicketValue(SettingMap map, SInt32 ticketValue)
{
    const auto row = FindRow(map, ticketValue);
    return row == map.end() ? "" : row->key;
}

SInt32 UIToTicket(SettingMap map, SInt32 position)
{
    // Position 0 must be refused before the subtraction, which would index in front of the table.
    // The -1 of TicketToUI ends up as kUnset too.
    return position >= 1 && position <= CountMaps(map) ? map[position - 1].ticketValue : kUnset;
}

SInt32 CountMaps(SettingMap map)
{
    return static_cast<SInt32>(map.size());
}

const char* KeywordForValue(KeywordMap map, SInt32 value)
{
    const auto row = std::ranges::find(map, value, &KeywordRow::value);
    return row == map.end() ? nullptr : row->keyword;
}

std::optional<SInt32> ValueForKeyword(KeywordMap map, std::string_view keyword)
{
    // This compares characters, not pointers, and upper and lower case differ.
    const auto row = std::ranges::find_if(map, [&](const KeywordRow& each) { return each.keyword == keyword; });
    return row == map.end() ? std::nullopt : std::optional(row->value);
}
