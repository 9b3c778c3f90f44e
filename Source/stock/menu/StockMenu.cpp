/*
 * Builds the menus from which a stock's attributes are chosen, and ties them, the icon and the
 * summary to one shared handler record. The stock menu puts the attribute submenus between a
 * library item and an advanced item; its size, colour and type submenus are filled by the same
 * functions that can fill a menu on its own. The icon's handler reads the record's stock at each
 * draw, so after a change to the stock ShowStock has to be called to bring both views up to date.
 */
#include "stock/menu/StockMenu.h"

#include "services/settings/Localization.h"
#include "stock/StockMaps.h"
#include "stock/menu/StockIcon.h"
#include "stock/menu/StockSummary.h"

namespace {

// The status is that of the deletion; the new items are added whatever it was.
OSStatus ReplaceItems(MenuRef menu, CFBundleRef bundle, SettingMap map, JobContext context, FourCharCode command)
{
    const OSStatus status = DeleteAllMenuItems(menu);
    PopulateMenuFromMap(bundle, menu, map, context, command);
    return status;
}

}  // namespace

OSStatus PopulateStockMenu(MenuRef menu, CFBundleRef bundle, JobContext context)
{
    // Stops here on failure, so that the new items are not appended below the old ones.
    if (const OSStatus status = DeleteAllMenuItems(menu); status != noErr)
        return status;

    AppendMenuItem(menu, {Localized(bundle, "SetupStockLibrary"), kCommandStockLibrary});
    AppendMenuItem(menu, {kMenuSeparatorText});
    AppendStockAttributeMenus(menu, bundle, context);
    AppendMenuItem(menu, {kMenuSeparatorText});
    return AppendMenuItem(menu, {Localized(bundle, "StockAdvanced..."), kCommandStockAdvanced});
}

OSStatus PopulateStockSizeMenu(MenuRef menu, CFBundleRef bundle, JobContext context)
{
    return ReplaceItems(menu, bundle, StockSizeMap, context, kCommandStockSize);
}

OSStatus PopulateStockColorMenu(MenuRef menu, CFBundleRef bundle, JobContext context)
{
    return ReplaceItems(menu, bundle, StockColorMap, context, kCommandStockColor);
}

OSStatus PopulateStockTypeMenu(MenuRef menu, CFBundleRef bundle, JobContext context)
{
    return ReplaceItems(menu, bundle, StockTypeMap, context, kCommandStockType);
}

void AppendStockAttributeMenus(MenuRef menu, CFBundleRef bundle, JobContext context)
{
    // The item just appended is the last one, and menu items count from 1, so the item count is
    // also its index: in an empty menu the submenu hangs on item 1. A command of 0 leaves the
    // parent item without one of its own.
    const auto appendSubmenu = [&](const char* key, FourCharCode command = 0) {
        AppendMenuItem(menu, {Localized(bundle, key), command});
        return CreateSubmenu(menu, CountMenuItems(menu));
    };

    if (context != kJobContextJob)
        PopulateStockSizeMenu(appendSubmenu("OtherSize", kCommandStockSize), bundle, context);
    PopulateStockColorMenu(appendSubmenu("OtherColor"), bundle, context);
    PopulateStockTypeMenu(appendSubmenu("OtherType"), bundle, context);
    PopulateMenuFromMap(bundle, appendSubmenu("OtherWeight"), WeightMap, context, kCommandStockWeight);
}

OSStatus InitializeStockMenuButton(ControlRef button, _StockMenuCommandEventHandlerData& data)
{
    // Installed before the NULL test, because the icon's draw handler is needed even where there
    // is no button.
    InstallStockMenuHandlers(button, data);
    return button ? PopulateStockMenu(GetControlMenu(button), data.bundle, data.jobContext) : noErr;
}

OSStatus InitializeStockSizeMenuButton(ControlRef popup, _StockMenuCommandEventHandlerData& data)
{
    InstallStockMenuHandlers(popup, data);
    return popup ? PopulateStockSizeMenu(GetControlMenu(popup), data.bundle, data.jobContext) : noErr;
}

void InstallStockMenuHandlers(ControlRef button, _StockMenuCommandEventHandlerData& data)
{
    data.handlers.install(button, {kEventCommandProcess}, StockMenuCommandEventHandler, data);
    data.handlers.install(data.iconControl, {kEventControlDraw}, StockIconEventHandler, data);
}

void ShowStock(const _StockMenuCommandEventHandlerData& data)
{
    ShowStockSummary(data.bundle, data.summaryView, data.stock, data.jobContext);
    // Does not draw at once: the control's next draw event reaches StockIconEventHandler, which
    // builds the layers afresh from the stock.
    InvalidateControl(data.iconControl);
}

OSStatus StockIconEventHandler(const Event& event, _StockMenuCommandEventHandlerData& data)
{
    DrawImageLayers(data.stock ? StockIconLayers(*data.stock) : PictureLayers(), event.control);
    // Reports the event as not handled even though the icon was drawn, so that it goes on to other
    // handlers.
    return eventNotHandledErr;
}
