#include "paperoutput/OutputDestination.h"

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Menus.h"
#include "services/ppd/InstallableOptions.h"
#include "services/ppd/PPD.h"
#include "services/settings/SettingMap.h"

namespace {

bool IsTopTray(SInt32 destination)
{
    return destination == kBinTop || destination == kBinTopTray;
}

// Whether the pop-up has an item for the tray. Choices that the finisher lacks are not on it.
bool IsListed(SInt32 destination)
{
    return PPDOffersChoice(PPDGetCurrent(), "OutputBin", PPDChoiceForTicketValue("OutputBin", destination));
}

// Also under the number that the panel gives it behind a high capacity stacker.
bool IsOffered(SInt32 destination)
{
    for (const SInt32 listed : {destination, SInt32{kBinTop}, SInt32{kBinTopTray}, SInt32{kBinStacker}}) {
        if (OutputDestinationForFinisher(listed) == destination && IsListed(listed))
            return true;
    }
    return false;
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

SInt32 OutputDestinationOfFirstDevice(SInt32 destination)
{
    SInt32 resolved = destination;
    if (HasStackerBeforeFinisher()) {
        if (destination == kBinFirstTop)
            resolved = kBinStackerTopTray;
        else if (destination == kBinStacker)
            resolved = kBinStackerMainTray;
    } else if (destination == kBinFirstTop) {
        resolved = IsListed(kBinTop) && !IsListed(kBinTopTray) ? kBinTop : kBinTopTray;
    }
    return IsOffered(resolved) ? resolved : kUnset;
}

SInt32 OutputDestinationOnThisPrinter(SInt32 destination)
{
    // A ticket from an earlier import may still name the first device's top tray.
    if (destination == kBinFirstTop)
        return OutputDestinationOfFirstDevice(destination);
    // Either the number of its item, or the one that the panel writes for it.
    if (destination == kUnset || destination == kNoOutputDestinationChosen || IsListed(destination) ||
        IsOffered(destination))
        return destination;
    return kUnset;
}

void ShowOutputDestination(ControlRef popup, SInt32 destination)
{
    if (SetPopupButtonToTicketValue(popup, destination))
        return;
    const auto becomesIt = [&](SInt32 listed) { return OutputDestinationForFinisher(listed) == destination; };
    SetControlValue(popup, std::max(FindItem(popup, becomesIt), 1));
}

bool EnableOutputDestinations(ControlRef popup, const FinishingSettings& settings)
{
    const MenuItemIndex topTray = FindItem(popup, IsTopTray);
    const bool allowed = AllowsTopTray(settings);
    SetMenuItemEnabled(GetControlMenu(popup), topTray, allowed);
    return allowed || !topTray || GetControlValue(popup) != topTray;
}
