// Menus. A menu belongs to a pop-up, to a bevel button or to an item of another menu, and goes with its owner.
#pragma once

#include <string>
#include <string_view>

#include "platform/toolbox/Handles.h"

constexpr OSStatus menuItemNotFoundErr = -5622;

// An item with this text is a separator.
constexpr char kMenuSeparatorText[] = "-";

struct MenuItem {
    std::string text;
    FourCharCode command = 0;
    SInt32 refCon = 0;  // the caller's own
    bool enabled = true;
    bool checked = false;
    bool isLiteral = false;  // for stored names: the text is never taken for a separator
};

// Separators at either end of a menu, or after another, are not shown.
OSStatus AppendMenuItem(MenuRef menu, MenuItem item);
// `after` 0 makes it the first.
OSStatus InsertMenuItem(MenuRef menu, MenuItemIndex after, MenuItem item);
OSStatus DeleteAllMenuItems(MenuRef menu);
MenuItemIndex CountMenuItems(MenuRef menu);

// Empty when there is no such item.
MenuItem GetMenuItem(MenuRef menu, MenuItemIndex item);
// The first item of `menu` itself that matches, or 0.
MenuItemIndex FindMenuItemWithCommand(MenuRef menu, FourCharCode command);
MenuItemIndex FindMenuItemWithRefCon(MenuRef menu, SInt32 refCon);

OSStatus SetMenuItemText(MenuRef menu, MenuItemIndex item, std::string_view text);
OSStatus SetMenuItemEnabled(MenuRef menu, MenuItemIndex item, bool enabled);
OSStatus CheckMenuItem(MenuRef menu, MenuItemIndex item, bool checked);

// Gives the item a new, empty submenu. Choosing from a pop-up's submenu does not change the pop-up's value.
MenuRef CreateSubmenu(MenuRef menu, MenuItemIndex item);
MenuRef GetSubmenu(MenuRef menu, MenuItemIndex item);
