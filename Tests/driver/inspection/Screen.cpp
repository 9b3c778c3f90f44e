/*
 * Turns whatever window is in front into plain data: its kind, its title, a flat list of its
 * controls or a list of choices. FrontWidget prefers an active Qt modal dialog to the toolbox's
 * front window, and titles and screenshots go through it, so they work for both. WindowInFront
 * refuses while such a dialog is up, which keeps work on toolbox controls away from a covered
 * window. The ItemsOf overloads bring menus, combo boxes, radio groups and tabs to one MenuItem
 * form, built afresh from the live controls at each call.
 */
#include "driver/inspection/Screen.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QTabBar>

#include "driver/Refusal.h"
#include "host/PrintDialog.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/TextFields.h"
#include "platform/toolbox/Windows.h"

namespace {

void CollectControls(ControlRef parent, std::vector<ControlRef>& controls)
{
    for (ControlRef each : GetSubControls(parent)) {
        controls.push_back(each);
        CollectControls(each, controls);
    }
}

std::vector<MenuItem> TabsOf(ControlRef tabs)
{
    const auto* bar = TabBarOf(tabs);
    std::vector<MenuItem> items;
    // Qt draws a doubled ampersand in a tab's label as one, so "A && B" is reported as "A & B",
    // the text a person reads.
    for (int tab = 0; tab < bar->count(); ++tab)
        items.push_back(
            {.text = bar->tabText(tab).replace("&&", "&").toStdString(), .checked = tab == bar->currentIndex()});
    return items;
}

void Save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        throw Refusal("cannot write " + path.toStdString());
}

}  // namespace

QDialog* StandardDialog()
{
    // Null both when nothing is modal and when the modal widget is no QDialog.
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

QWidget& FrontWidget()
{
    QWidget* widget = StandardDialog() ? StandardDialog() : GetWindowWidget(FrontWindow());
    if (!widget)
        throw Refusal("no window is open");
    return *widget;
}

WindowRef WindowInFront()
{
    // FrontWidget has already thrown if nothing is open, so a null StandardDialog cannot match
    // here.
    if (&FrontWidget() == StandardDialog())
        throw Refusal("the dialog \"" + FrontTitle() + "\" is in the way");
    return FrontWindow();
}

WindowKind FrontKind()
{
    // The standard dialog has to be asked about first, since WindowInFront below throws while one
    // is up.
    if (StandardDialog())
        return StandardDialog()->inherits("QFileDialog") ? WindowKind::File : WindowKind::Dialog;
    if (IsAlertWindow(WindowInFront()))
        return WindowKind::Alert;
    return FindControlByID(GetRootControl(WindowInFront()), kPanePopupID) ? WindowKind::Print : WindowKind::Dialog;
}

std::string FrontTitle()
{
    return FrontWidget().windowTitle().toStdString();
}

std::vector<ControlRef> ControlsOf(WindowRef window)
{
    std::vector<ControlRef> controls;
    CollectControls(GetRootControl(window), controls);
    return controls;
}

std::vector<ControlRef> ControlsInside(ControlRef parent, ControlKind kind)
{
    std::vector<ControlRef> controls = GetSubControls(parent);
    std::erase_if(controls, [&](ControlRef each) { return GetControlKind(each) != kind; });
    return controls;
}

QTabBar* TabBarOf(ControlRef tabs)
{
    // Direct children only, or a tab bar nested deeper in one of the pages could be taken for this
    // one.
    return GetControlWidget(tabs)->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

bool TakesInput(ControlRef control)
{
    return IsControlVisible(control) && IsControlEnabled(control) && IsControlActive(control);
}

std::vector<MenuItem> ItemsOf(ControlRef control)
{
    const auto kind = GetControlKind(control);
    if (kind == ControlKind::RadioGroup)
        return AsItems(ControlsInside(control, ControlKind::RadioButton));
    if (kind == ControlKind::Tabs)
        return TabsOf(control);

    std::vector<MenuItem> items = ItemsOf(GetControlMenu(control));
    for (const std::string& text : HIComboBoxGetItems(control))
        items.push_back({.text = text, .isLiteral = true});
    // A popup's value counts from 1: value 3 checks items[2]. Value 0, or one past the end, leaves
    // the items as the menu gave them.
    if (const SInt32 value = GetControlValue(control);
        kind == ControlKind::PopupButton && value >= 1 && value <= std::ssize(items))
        items[value - 1].checked = true;
    return items;
}

std::vector<MenuItem> ItemsOf(MenuRef menu)
{
    std::vector<MenuItem> items;
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item)
        items.push_back(GetMenuItem(menu, item));
    return items;
}

std::vector<MenuItem> AsItems(const std::vector<ControlRef>& buttons)
{
    std::vector<MenuItem> items;
    for (ControlRef button : buttons) {
        items.push_back({.text = GetControlText(button),
                         .command = GetControlCommandID(button),
                         .enabled = TakesInput(button),
                         .checked = GetControlValue(button) != 0});
    }
    return items;
}

void SaveScreenshot(const std::string& path)
{
    Save(FrontWidget().grab().toImage(), QString::fromStdString(path));
}

void SaveScreenshotInto(const std::string& folder)
{
    const QImage image = FrontWidget().grab().toImage();
    // Runs of other characters shrink to one dash, so "Save As: Draft" becomes "save-as-draft".
    const QString title = FrontWidget().windowTitle().toLower().replace(QRegularExpression("\\W+"), "-").left(60);
    // A hash of the pixels: a window that looks the same again writes over its earlier file
    // instead of adding one.
    const auto looks = static_cast<quint32>(qHashBits(image.constBits(), image.sizeInBytes()));
    Save(image, QDir(QString::fromStdString(folder)).filePath(title + '-' + QString::number(looks, 16) + ".png"));
}
