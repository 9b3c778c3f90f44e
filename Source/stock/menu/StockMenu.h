// The menu that edits a stock, and keeps its summary and its icon up to date.
#pragma once

#include "platform/foundation/CFBundle.h"
#include "services/ui/EventHandlers.h"
#include "stock/Stock.h"

// An item that sets an attribute has the value as its refCon.
constexpr FourCharCode kCommandStockLibrary = 'Slib';
constexpr FourCharCode kCommandStockSize = 'Ssiz';
constexpr FourCharCode kCommandStockColor = 'Sclr';
constexpr FourCharCode kCommandStockType = 'Styp';
constexpr FourCharCode kCommandStockWeight = 'Sgsm';
constexpr FourCharCode kCommandStockAdvanced = 'Sadv';
constexpr FourCharCode kCommandStockSidesCoated = 'Scoa';
constexpr FourCharCode kCommandStockCoatingType = 'Scty';
constexpr FourCharCode kCommandStockDescription = 'Sdsc';
constexpr FourCharCode kCommandStockPunched = 'Spun';
constexpr FourCharCode kCommandStockSource = 'Ssrc';
constexpr FourCharCode kCommandStockDefault = 'Sdef';

// Binds a menu, a summary and an icon to one stock, for as long as the record lives.
struct _StockMenuCommandEventHandlerData {
    CFBundleRef bundle = nullptr;
    Stock* stock = nullptr;  // borrowed; the owner may point it at another one at any time
    DialogMode dialogMode = kDialogModeEdit;
    JobContext jobContext = kJobContextJob;
    ControlRef summaryView = nullptr;
    ControlRef iconControl = nullptr;
    EventHandlers handlers = {};
};

// Each replaces the menu's items.
OSStatus PopulateStockMenu(MenuRef menu, CFBundleRef bundle, JobContext context);
OSStatus PopulateStockSizeMenu(MenuRef menu, CFBundleRef bundle, JobContext context);
OSStatus PopulateStockColorMenu(MenuRef menu, CFBundleRef bundle, JobContext context);
OSStatus PopulateStockTypeMenu(MenuRef menu, CFBundleRef bundle, JobContext context);

// The submenus of the stock menu: size (but not at job level), colour, type and weight.
void AppendStockAttributeMenus(MenuRef menu, CFBundleRef bundle, JobContext context);

// Each fills the control's menu and installs the handlers. With a NULL control the record only draws its icon.
OSStatus InitializeStockMenuButton(ControlRef button, _StockMenuCommandEventHandlerData& data);
OSStatus InitializeStockSizeMenuButton(ControlRef popup, _StockMenuCommandEventHandlerData& data);
// For a menu that the caller fills.
void InstallStockMenuHandlers(ControlRef button, _StockMenuCommandEventHandlerData& data);

// Shows the summary and the icon again.
void ShowStock(const _StockMenuCommandEventHandlerData& data);

// Consumes a command only when its dialog was cancelled, so that a pop-up goes back to the item it had.
OSStatus StockMenuCommandEventHandler(const Event& event, _StockMenuCommandEventHandlerData& data);
OSStatus StockIconEventHandler(const Event& event, _StockMenuCommandEventHandlerData& data);
