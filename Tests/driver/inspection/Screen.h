// What is on the screen: the window in front, its controls and their items.
#pragma once

#include <string>
#include <vector>

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Menus.h"

class QDialog;
class QTabBar;
class QWidget;

enum class WindowKind { Print, Dialog, Alert, File };

// Qt's own file or color dialog, when one is in front.
QDialog* StandardDialog();

// These throw Refusal when no window is open; WindowInFront also when a standard dialog covers it.
QWidget& FrontWidget();
WindowRef WindowInFront();
WindowKind FrontKind();
std::string FrontTitle();

// At any depth, parents first; also the hidden ones.
std::vector<ControlRef> ControlsOf(WindowRef window);
// Only those directly inside.
std::vector<ControlRef> ControlsInside(ControlRef parent, ControlKind kind);

QTabBar* TabBarOf(ControlRef tabs);
bool TakesInput(ControlRef control);

// What there is to choose from: a menu, a combo box's list, radio buttons or tabs.
std::vector<MenuItem> ItemsOf(ControlRef control);
std::vector<MenuItem> ItemsOf(MenuRef menu);
std::vector<MenuItem> AsItems(const std::vector<ControlRef>& buttons);

// Of the front window, as PNG; missing folders are made. Both throw Refusal.
void SaveScreenshot(const std::string& path);
// Named after the title and the looks, so that each state of a window gets one file.
void SaveScreenshotInto(const std::string& folder);
