// Pop-ups and bevel buttons. The QMenu is made from the menu's items each time that it opens.
#include <QMenu>
#include <QPushButton>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>

#include "platform/graphics/QtGraphics.h"
#include "platform/toolbox/core/Menu.h"
#include "platform/toolbox/views/ButtonView.h"

namespace toolbox {

namespace {

void FillMenu(QMenu& shown, Menu& menu, MenuItemIndex current)
{
    for (MenuItemIndex item = 1; item <= menu.count(); ++item) {
        const Menu::Entry entry = *menu.entry(item);
        if (entry.isSeparator()) {
            shown.addSeparator()->setData(item);
            continue;
        }

        const QString title = WithoutMnemonics(ToQString(entry.text));
        QMenu* submenu = entry.submenu ? shown.addMenu(title) : nullptr;
        QAction* action = submenu ? submenu->menuAction() : shown.addAction(title);
        action->setData(item);
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.checked || item == current);
        action->setChecked(true);

        if (submenu) {
            FillMenu(*submenu, *entry.submenu, 0);
            continue;
        }
        QObject::connect(action, &QAction::triggered, [source = menu.ref(), item] {
            With<Menu>(source, [&](Menu& self) { self.owner.chooseMenuItem(self, item); });
        });
    }
}

class MenuButtonView : public ButtonView {
protected:
    MenuButtonView(Control& owner, QAbstractButton* button) : ButtonView(owner, button)
    {
        whenUser(&shown, &QAbstractButton::pressed, [this] { openMenu(); });
    }

    bool hasItems() const { return control.menu()->count() > 0; }

    // Return opens a bevel button's menu as a click does; a pop-up leaves Return to the default button.
    bool press() override
    {
        if (control.kind() != ControlKind::BevelButton)
            return false;
        if (!hasItems())
            return ButtonView::press();
        openMenu();
        return true;
    }

private:
    void openMenu()
    {
        if (!hasItems())
            return;
        // Up again, the button sends no click when the mouse or the key is released.
        shown.setDown(false);

        // The last menu stays until now: its action may have run a whole dialog since it closed.
        if (lastMenu)
            lastMenu->deleteLater();
        lastMenu = new QMenu(&shown);
        lastMenu->setMinimumWidth(shown.width());
        const MenuItemIndex current = control.kind() == ControlKind::PopupButton ? control.value() : 0;
        FillMenu(*lastMenu, *control.menu(), current);
        lastMenu->popup(shown.mapToGlobal(QPoint(0, shown.height())));
        highlight(current);
    }

    // So that the arrow keys go on from the current item, and Return keeps it.
    void highlight(MenuItemIndex item)
    {
        const QList<QAction*> actions = lastMenu->actions();
        const auto found = std::ranges::find_if(actions, [&](QAction* each) { return each->data() == item; });
        if (found != actions.end() && (*found)->isEnabled() && !(*found)->menu() && !(*found)->isSeparator())
            lastMenu->setActiveAction(*found);
    }

    QMenu* lastMenu = nullptr;
};

// Looks like a combo box that cannot be edited, which itself could have neither submenus nor check marks.
class PopupButton final : public QAbstractButton {
public:
    PopupButton() { setAttribute(Qt::WA_Hover); }

    QSize sizeHint() const override
    {
        const QStyleOptionComboBox option = styleOption();
        const QSize content = fontMetrics().size(Qt::TextShowMnemonic, text());
        return {style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this).width(), height()};
    }

private:
    QStyleOptionComboBox styleOption() const
    {
        QStyleOptionComboBox option;
        option.initFrom(this);
        return option;
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option = styleOption();
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(text().replace("&&", "&"), Qt::ElideRight, field.width() - 2);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

class PopupView final : public MenuButtonView {
public:
    explicit PopupView(Control& owner) : MenuButtonView(owner, new PopupButton) {}

    void setText(const QString&) override {}

    void showValue() override
    {
        const Menu::Entry* entry = control.menu()->entry(control.value());
        ButtonView::setText(entry ? ToQString(entry->text) : QString());
    }
};

class BevelButton final : public QPushButton {
public:
    bool showsArrow = false;

private:
    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        option->features.setFlag(QStyleOptionButton::HasMenu, showsArrow);
    }
};

class BevelView final : public MenuButtonView {
public:
    explicit BevelView(Control& owner) : MenuButtonView(owner, new BevelButton) {}

    void setImage(CGImageRef image) override
    {
        shown.setIcon(ToQIcon(image));
        shown.setIconSize({CGImageGetWidth(image), CGImageGetHeight(image)});
    }

    void showValue() override
    {
        static_cast<BevelButton&>(shown).showsArrow = hasItems();
        invalidate();
    }
};

}  // namespace

std::unique_ptr<View> CreateMenuButtonView(Control& control)
{
    if (control.kind() == ControlKind::PopupButton)
        return std::make_unique<PopupView>(control);
    return std::make_unique<BevelView>(control);
}

}  // namespace toolbox
