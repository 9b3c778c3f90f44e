// Private to the layer: the items of a menu.
#pragma once

#include "platform/toolbox/Menus.h"
#include "platform/toolbox/core/Object.h"

namespace toolbox {

class Control;

class Menu final : public Object {
public:
    static constexpr OSStatus kInvalidStatus = menuInvalidErr;

    struct Entry : MenuItem {
        std::shared_ptr<Menu> submenu = {};

        bool isSeparator() const { return !isLiteral && text == kMenuSeparatorText; }
    };

    // `parent` is NULL for the control's own menu.
    Menu(Control& owner, Menu* parent) : owner(owner), parent(parent) {}

    MenuRef ref() const { return static_cast<MenuRef>(handle()); }

    MenuItemIndex count() const { return static_cast<MenuItemIndex>(entries.size()); }
    // NULL when there is no such item.
    Entry* entry(MenuItemIndex item) { return item >= 1 && item <= count() ? &entries[item - 1] : nullptr; }

    void insert(MenuItemIndex after, MenuItem item);
    void clear();
    void dispose();
    Menu& createSubmenu(Entry& entry);

    // eventNotHandledErr also when the item has no command.
    OSStatus sendCommand(MenuItemIndex item);

    Control& owner;

private:
    Object* nextTarget() const override;

    Menu* const parent;
    std::vector<Entry> entries;
};

}  // namespace toolbox
