/*
 * Holds the items of a control's menu and its submenus, and implements the public menu calls on
 * top of them. Items are numbered from 1 in the public calls. When items are added to or cleared
 * from the control's own menu, the control is told and fits its range to the count. A chosen
 * item's command is sent from its menu, climbs through the parent menus and then reaches the
 * control.
 */
#include "platform/toolbox/core/Menu.h"

#include <algorithm>

#include "platform/toolbox/core/Control.h"
#include "platform/toolbox/views/View.h"

namespace toolbox {

void Menu::insert(MenuItemIndex after, MenuItem item)
{
    // 0 inserts in front and the count appends. Positions beyond are clamped, so 9 in a menu of
    // three items also appends.
    entries.insert(entries.begin() + std::clamp(after, 0, count()), {std::move(item)});
    // Submenus don't report, because the control's range counts only the items of its own menu.
    if (!parent)
        owner.menuChanged();
}

void Menu::clear()
{
    // The list is emptied before the submenus go, so code that runs meanwhile finds no
    // half-disposed items.
    for (const Entry& each : std::exchange(entries, {})) {
        if (each.submenu)
            each.submenu->dispose();
    }
    if (!parent)
        owner.menuChanged();
}

void Menu::dispose()
{
    // For a control's own menu this still calls menuChanged, which ends at the view, so the owner
    // must have its view at this point.
    clear();
    unregister();
}

Menu& Menu::createSubmenu(Entry& entry)
{
    // Dropping the pointer alone would leave the old submenu registered under its handle.
    if (entry.submenu)
        entry.submenu->dispose();
    entry.submenu = Create<Menu>(owner, this);
    return *entry.submenu;
}

OSStatus Menu::sendCommand(MenuItemIndex item)
{
    const Entry* chosen = entry(item);
    if (!chosen || !chosen->command)
        return eventNotHandledErr;
    return send({.type = kEventCommandProcess, .control = owner.ref(), .command = {chosen->command, ref(), item}});
}

Object* Menu::nextTarget() const
{
    return parent ? static_cast<Object*>(parent) : &owner;
}

}  // namespace toolbox

using namespace toolbox;

namespace {

// Field and value may differ in type, as with a string view assigned to the text. The owner's view
// is refreshed for submenu items too, since they share the owner.
template <class Field, class Given>
OSStatus SetItemField(MenuRef menu, MenuItemIndex item, Field MenuItem::*field, Given value)
{
    return With<Menu>(menu, [&](Menu& self) {
        Menu::Entry* entry = self.entry(item);
        if (!entry)
            return menuItemNotFoundErr;
        entry->*field = value;
        self.owner.view().showValue();
        return noErr;
    });
}

// Returns the first match, or 0 if there is none, which is never a valid item. Submenus are not
// searched.
template <class Field>
MenuItemIndex FindItem(MenuRef menu, Field MenuItem::*field, Field value)
{
    return Ask<Menu>(menu, [&](Menu& self) {
        for (MenuItemIndex item = 1; item <= self.count(); ++item) {
            if (self.entry(item)->*field == value)
                return item;
        }
        return 0;
    });
}

}  // namespace

OSStatus AppendMenuItem(MenuRef menu, MenuItem item)
{
    return InsertMenuItem(menu, CountMenuItems(menu), std::move(item));
}

OSStatus InsertMenuItem(MenuRef menu, MenuItemIndex after, MenuItem item)
{
    return With<Menu>(menu, [&](Menu& self) { self.insert(after, std::move(item)); });
}

OSStatus DeleteAllMenuItems(MenuRef menu)
{
    return With<Menu>(menu, [](Menu& self) { self.clear(); });
}

MenuItemIndex CountMenuItems(MenuRef menu)
{
    return Ask<Menu>(menu, &Menu::count);
}

MenuItem GetMenuItem(MenuRef menu, MenuItemIndex item)
{
    // Copies the item's fields without its submenu; an index out of range gives a default item.
    return Ask<Menu>(menu, [&](Menu& self) { return self.entry(item) ? MenuItem(*self.entry(item)) : MenuItem(); });
}

MenuItemIndex FindMenuItemWithCommand(MenuRef menu, FourCharCode command)
{
    return FindItem(menu, &MenuItem::command, command);
}

MenuItemIndex FindMenuItemWithRefCon(MenuRef menu, SInt32 refCon)
{
    return FindItem(menu, &MenuItem::refCon, refCon);
}

OSStatus SetMenuItemText(MenuRef menu, MenuItemIndex item, std::string_view text)
{
    return SetItemField(menu, item, &MenuItem::text, text);
}

OSStatus SetMenuItemEnabled(MenuRef menu, MenuItemIndex item, bool enabled)
{
    return SetItemField(menu, item, &MenuItem::enabled, enabled);
}

OSStatus CheckMenuItem(MenuRef menu, MenuItemIndex item, bool checked)
{
    return SetItemField(menu, item, &MenuItem::checked, checked);
}

MenuRef CreateSubmenu(MenuRef menu, MenuItemIndex item)
{
    return Ask<Menu>(menu, [&](Menu& self) {
        Menu::Entry* entry = self.entry(item);
        return entry ? self.createSubmenu(*entry).ref() : nullptr;
    });
}

MenuRef GetSubmenu(MenuRef menu, MenuItemIndex item)
{
    return Ask<Menu>(menu, [&](Menu& self) {
        const Menu::Entry* entry = self.entry(item);
        return entry && entry->submenu ? entry->submenu->ref() : nullptr;
    });
}
