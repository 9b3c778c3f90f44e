#include "paperoutput/OutputDestination.h"

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Menus.h"
#include "services/ppd/InstallableOptions.h"
#include "services/settings/SettingMap.h"

namespace {

enum OutputBin : SInt32 {
    kBinTop = 2,
    kBinImportedTop = 3,
    kBinStacker = 4,
    kBinLower = 6,
    kBinStackerTopTray = 16,
    kBinTopTray = 18,
    kBinFinisherTopTray = 20,
};

bool IsTopTray(SInt32 destination)
{
    return destination == kBinTop || destination == kBinTopTray;
}

// A job ticket's "top" is the top tray of the first device behind the printer.
bool IsFirstTopTray(SInt32 destination)
{
    return HasStackerBeforeFinisher() ? destination == kBinStackerTopTray : IsTopTray(destination);
}

bool AllowsTopTray(const FinishingSettings& settings)
{
    constexpr SInt32 kRefused[] = {kFinishing1Staple, kFinishing2Staples, kFinishingCenterStaple, kFinishingFold,
                                   kFinishingBooklet};
    return std::ranges::count(kRefused, settings.finishingOptions) == 0 &&
           (settings.offsetValue == kOffsetPrinterDefault || settings.offsetValue == kOffsetNone);
}

// 0 when there is none.
MenuItemIndex FindItem(ControlRef popup, const std::function<bool(SInt32 destination)>& matches)
{
    MenuRef menu = GetControlMenu(popup);
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        if (matches(GetMenuItem(menu, item).refCon))
            return item;
    }
    return 0;
}

}  // namespace

SInt32 OutputDestinationForFinisher(SInt32 destination)
{
    if (!HasStackerBeforeFinisher())
        return destination;
    if (IsTopTray(destination))
        return kBinFinisherTopTray;
    return destination == kBinStacker ? kBinLower : destination;
}

void ShowOutputDestination(ControlRef popup, SInt32 destination)
{
    if (SetPopupButtonToTicketValue(popup, destination))
        return;
    const auto becomesIt = [&](SInt32 listed) {
        return destination == kBinImportedTop ? IsFirstTopTray(listed)
                                              : OutputDestinationForFinisher(listed) == destination;
    };
    SetControlValue(popup, std::max(FindItem(popup, becomesIt), 1));
}

bool EnableOutputDestinations(ControlRef popup, const FinishingSettings& settings)
{
    const MenuItemIndex topTray = FindItem(popup, IsTopTray);
    const bool allowed = AllowsTopTray(settings);
    SetMenuItemEnabled(GetControlMenu(popup), topTray, allowed);
    return allowed || !topTray || GetControlValue(popup) != topTray;
}
