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

// The trays of the pop-up's items, in order. Choices that the finisher lacks are not on it, and several names may
// stand for one tray.
class ListedDestinations {
public:
    ListedDestinations() : trays(PPDOfferedTicketValues(PPDGetCurrent(), "OutputBin")) {}

    bool contains(SInt32 destination) const { return std::ranges::count(trays, destination) > 0; }

    // Also under the number that the panel gives it behind a high capacity stacker.
    bool offers(SInt32 destination) const
    {
        for (const SInt32 listed : {destination, SInt32{kBinTop}, SInt32{kBinTopTray}, SInt32{kBinStacker}}) {
            if (OutputDestinationForFinisher(listed) == destination && contains(listed))
                return true;
        }
        return false;
    }

    // What the pop-up shows for a tray that it has no item for, and so what is printed.
    SInt32 leftToPrinter() const { return trays.empty() || contains(kUnset) ? kUnset : trays.front(); }

private:
    const std::vector<SInt32> trays;
};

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
    const ListedDestinations listed;
    SInt32 resolved = destination;
    if (HasStackerBeforeFinisher()) {
        if (destination == kBinFirstTop)
            resolved = kBinStackerTopTray;
        else if (destination == kBinStacker)
            resolved = kBinStackerMainTray;
    } else if (destination == kBinFirstTop) {
        resolved = listed.contains(kBinTop) && !listed.contains(kBinTopTray) ? kBinTop : kBinTopTray;
    }
    return listed.offers(resolved) ? resolved : listed.leftToPrinter();
}

SInt32 OutputDestinationOnThisPrinter(SInt32 destination)
{
    // A ticket from an earlier import may still name the first device's top tray.
    if (destination == kBinFirstTop)
        return OutputDestinationOfFirstDevice(destination);
    // Either the number of its item, or the one that the panel writes for it.
    const ListedDestinations listed;
    if (destination == kNoOutputDestinationChosen)
        return listed.leftToPrinter() == kUnset ? destination : listed.leftToPrinter();
    if (listed.contains(destination) || listed.offers(destination))
        return destination;
    return listed.leftToPrinter();
}

void ShowOutputDestination(ControlRef popup, SInt32 destination)
{
    // No tray chosen yet leaves it to the printer, as Printer Default does.
    const SInt32 shown = destination == kNoOutputDestinationChosen ? kUnset : destination;
    // Of two names for one tray, the one chosen stays.
    if (GetPopupButtonTicketValue(popup) == shown || SetPopupButtonToTicketValue(popup, shown))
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
