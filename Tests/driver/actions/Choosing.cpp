// Menus, combo boxes, radio groups, tabs and lists.

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>
#include <QTreeView>

#include <span>

#include "driver/Refusal.h"
#include "driver/Words.h"
#include "driver/actions/Actions.h"
#include "driver/actions/Input.h"
#include "driver/inspection/Screen.h"
#include "platform/toolbox/DataBrowser.h"

namespace {

// The word is resolved among the toolbox menu's items, and the action is then found by the item's
// position, which it carries as its data. An item that exists but is disabled is thus told apart
// from one that does not exist.
QAction& ActionNamed(const std::string& word, const QMenu& shown, MenuRef menu)
{
    const MenuItemIndex item = ItemNamed(word, ItemsOf(menu));
    for (QAction* action : shown.actions()) {
        if (action->data() == item && action->isEnabled() && !action->isSeparator())
            return *action;
    }
    throw Refusal("the item \"" + word + "\" is disabled");
}

void ChooseFromOpenMenu(MenuRef menu, std::span<const std::string> path)
{
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!shown)
        throw Refusal("no menu opens");
    QAction& action = ActionNamed(path.front(), *shown, menu);
    MenuRef submenu = GetSubmenu(menu, action.data().toInt());
    // Refuses both mismatches: a path that ends on a submenu, and one that goes on after an
    // ordinary item.
    if ((submenu != nullptr) != (path.size() > 1))
        throw Refusal("the item \"" + path.front() + (submenu ? "\" is a submenu" : "\" has no submenu"));

    // As the pointer would by resting on it, this scrolls to the item and opens its submenu.
    shown->setActiveAction(&action);
    // The submenu is now the active popup, which is where the next call looks. With the path {"A",
    // "B"}, this call opens A and the next one clicks B.
    if (submenu)
        ChooseFromOpenMenu(submenu, path.subspan(1));
    else
        ClickAt(*shown, shown->actionGeometry(&action).center());
}

// Scrolls there first.
QPoint PointOfRow(QAbstractItemView& view, SInt32 row)
{
    // Steps count rows from 1 and the model from 0. Row 0 becomes -1 and gives an invalid index,
    // just as a row past the end does.
    const QModelIndex index = view.model()->index(row - 1, 0);
    if (!index.isValid())
        throw Refusal("there is no row " + std::to_string(row) + " among " + std::to_string(view.model()->rowCount()));
    view.scrollTo(index);
    // A row may reach beyond the viewport even after scrolling, so the point is the middle of the
    // part that shows.
    return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

void ChooseFromComboBox(QComboBox& box, SInt32 item)
{
    constexpr int kArrowFromRight = 8;
    // Aims at the arrow, because a click into the text of an editable box would not open the list.
    // A box of 120 by 20 is clicked at 112, 10.
    ClickAt(box, {box.width() - kArrowFromRight, box.height() / 2});
    if (!box.view()->isVisible())
        throw Refusal("no list opens");
    ClickAt(*box.view()->viewport(), PointOfRow(*box.view(), item));
}

QTreeView& ReachList(ControlRef list)
{
    // The cast relies on Reach to refuse every other kind of control.
    return static_cast<QTreeView&>(Reach(list, {ControlKind::DataBrowser}));
}

void ClickRow(ControlRef list, SInt32 row, Qt::KeyboardModifiers modifiers)
{
    QTreeView& view = ReachList(list);
    ClickAt(*view.viewport(), PointOfRow(view, row), modifiers);
}

}  // namespace

void Choose(ControlRef control, const std::vector<std::string>& path)
{
    using enum ControlKind;
    QWidget& widget = Reach(control, {PopupButton, BevelButton, ComboBox, RadioGroup, Tabs});
    // Controls with a menu take the whole path, since only menus can lead to submenus. The others
    // are handled below and take a single item.
    if (MenuRef menu = GetControlMenu(control)) {
        Click(control);
        return ChooseFromOpenMenu(menu, path);
    }

    if (path.size() > 1)
        throw Refusal(NameOf(control) + " has no submenus");
    const SInt32 item = ItemNamed(path.front(), ItemsOf(control));
    if (GetControlKind(control) == ComboBox) {
        ChooseFromComboBox(static_cast<QComboBox&>(widget), item);
    } else if (GetControlKind(control) == RadioGroup) {
        // Items count from 1, but buttons and tabs from 0.
        Click(ControlsInside(control, RadioButton)[item - 1]);
    } else {
        auto* bar = TabBarOf(control);
        ClickAt(*bar, bar->tabRect(item - 1).center());
    }
}

void SelectRows(ControlRef list, const std::vector<SInt32>& rows)
{
    if (rows.empty()) {
        // A control-click on a selected row deselects it. The selected rows are a copy, so the
        // loop is not disturbed as the selection shrinks.
        for (const QModelIndex& selected : ReachList(list).selectionModel()->selectedRows())
            ClickRow(list, selected.row() + 1, Qt::ControlModifier);
    }
    // The plain click on the first row drops the old selection and the control-clicks add to it:
    // for 2 and 5, row 2 is clicked plainly and row 5 with Control. The first is told by its
    // address, not its value, which is why the loop takes references. As a control-click toggles,
    // each row should be given once.
    for (const SInt32& row : rows)
        ClickRow(list, row, &row == &rows.front() ? Qt::NoModifier : Qt::ControlModifier);
}

void DoubleClickRow(ControlRef list, SInt32 row)
{
    QTreeView& view = ReachList(list);
    DoubleClickAt(*view.viewport(), PointOfRow(view, row));
}

void ClickColumnTitle(ControlRef list, const std::string& column)
{
    QTreeView& view = ReachList(list);
    std::vector<MenuItem> titles;
    // Dressed up as menu items, the columns can be named in all the ways that ItemNamed knows,
    // with the property as the command.
    for (const DataBrowserColumn& each : GetDataBrowserColumns(list))
        titles.push_back({.text = each.title, .command = each.property});
    const int section = ItemNamed(column, titles) - 1;

    // Brings the column into view sideways. In an empty list the index is invalid and nothing
    // scrolls.
    view.scrollTo(view.model()->index(0, section));
    QHeaderView& header = *view.header();
    const QRect title(header.sectionViewportPosition(section), 0, header.sectionSize(section), header.height());
    // The title may still be cut off at an edge, so the click goes to the middle of the part that
    // shows.
    ClickAt(*header.viewport(), title.intersected(header.rect()).center());
}
