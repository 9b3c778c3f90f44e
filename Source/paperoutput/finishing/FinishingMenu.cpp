/*
 * Builds the finishing menu from the installed features, checks the items that match the settings,
 * and applies the limits of the job's stock. Which items exist depends on the printer, so they are
 * recognized by command and not by position. ApplyStockGates can change the settings, so marks
 * made before it may no longer match.
 */
#include "paperoutput/finishing/FinishingMenu.h"

#include "paperoutput/finishing/PlacedFinishing.h"
#include "paperoutput/finishing/SquareFoldAndTrim.h"
#include "services/ppd/InstallableOptions.h"
#include "services/settings/Localization.h"

namespace {

constexpr char kCoilPunchFeature[] = "GBCAdvancedPunchKey";
constexpr Range kCoilPunchWeights{80, 216};  // g/m2

bool AnyInstalled(std::initializer_list<const char*> features)
{
    return std::ranges::any_of(features, getInstalledFeature);
}

bool IsBookletMakerInstalled()
{
    return AnyInstalled({"BiFoldMultiple", "BiFoldStapleMultiple"});
}

bool IsFolderInstalled()
{
    return IsBookletMakerInstalled() || AnyInstalled({"BiFoldSingleInside", "BiFoldSingleOutside", "CFoldSingleInside",
                                                      "CFoldSingleOutside", "ZFoldSingleInside", "ZFoldSingleOutside"});
}

bool IsCoilPunchInstalled()
{
    return getInstalledFeature(kCoilPunchFeature) && AnyInstalled({"R5Finisher", "HCSR5Finisher", "HCSFinisher"});
}

// Counts kinds of finishing, not single features: one and two staples together are one kind and
// give false, while staples and holes make two and give true.
bool CanCombineFinishings()
{
    const bool families[] = {std::ranges::any_of(kStaplings, &PlacedFinishing::isInstalled),
                             std::ranges::any_of(kHolePunches, &PlacedFinishing::isInstalled),
                             IsZFoldHalfSheetInstalled()};
    return std::ranges::count(families, true) >= 2;
}

// The items that stand for one value of `finishingOptions`.
constexpr std::pair<FourCharCode, SInt32> kPlainItems[] = {
    {kCommandFinishingDefault, kFinishingPrinterDefault},
    {kCommandNoFinishing, kFinishingNone},
    {kCommandSignatureBooklet, kFinishingSignatureBooklet},
    {kCommand1Staple, kFinishing1Staple},
    {kCommand2Staples, kFinishing2Staples},
    {kCommandCenterStaple, kFinishingCenterStaple},
    {kCommandBind, kFinishingBind},
    {kCommandCustomFinishing, kFinishingCustom},
    {kCommandZFoldHalfSheet, kFinishingZFoldHalfSheet},
    {kCommandCoilPunch, kFinishingCoilPunch},
};

// More than one item can be marked. Layout on with options 0 marks both Printer Default and
// Booklet Creation; kFinishingBooklet (24) with the layout off marks both Fold and Booklet
// Creation.
bool IsMarked(FourCharCode command, const _PaperOutputContext& context)
{
    const SInt32 options = context.finishingOptions;
    switch (command) {
    case kCommand2Holes:
    case kCommand3Holes:
    case kCommand4Holes: {
        // The three hole items share kFinishingHolePunch, so the punch found from holePunchOptions
        // tells them apart. If none is found, none of them is marked.
        const PlacedFinishing* punch = FindHolePunch(context.holePunchOptions);
        return options == kFinishingHolePunch && punch && punch->command == command;
    }
    case kCommandMultipleFinishing:
        // The four combinations are numbered 49 to 52 without a gap, which this range relies on.
        return Range{kFinishingStapleAndPunch, kFinishingPunchAndZFold}.contains(options);
    case kCommandFold:
        return options == kFinishingFold ||
               (options == kFinishingBooklet && context.bookletLayout == kBookletLayoutOff);
    case kCommandBookletCreation:
        return options == kFinishingBooklet || context.isLaidOut();
    case kCommandOffset:
        return context.offsetValue != kOffsetPrinterDefault;
    case kCommandPads:
        return context.padEnabled;
    case kCommandSlipSheets:
        return context.slipSheet == kSlipSheetsOn;
    default:
        return std::ranges::count(kPlainItems, std::pair(command, options)) > 0;
    }
}

void ApplyCoilPunchGate(MenuRef menu, const Stock& stock, FinishingSettings& settings)
{
    const MenuItemIndex item = FindMenuItemWithCommand(menu, kCommandCoilPunch);
    if (!item)
        return;

    // A stock with no weight set passes on its type alone, while one of 300 g/m2 is refused.
    const bool allowed = stock.type() != kStockTypeTransparency && stock.type() != kStockTypeLabels &&
                         (stock.weight() == kUnset || kCoilPunchWeights.contains(stock.weight()));
    if (!allowed)
        settings.coilPunchValue = kNotChosen;
    else if (!GetMenuItem(menu, item).enabled && settings.finishingOptions == kFinishingCoilPunch)
        settings.finishingOptions = kFinishingPrinterDefault;
    // Must stay after the test above, which reads the item's state as it was before this call. At
    // 300 g/m2 the punch edge is cleared and the item disabled; at 120 next, the item is still
    // disabled, so kFinishingCoilPunch becomes the printer's default before the item is enabled
    // again.
    SetMenuItemEnabled(menu, item, allowed);
}

void ApplyTrimmerGate(const Stock& stock, SquareFoldAndTrim& settings)
{
    constexpr SInt32 kRefusedTypes[] = {kStockTypeTransparency, kStockTypePreCutTab, kStockTypeFullCutTab,
                                        kStockTypeLabels};
    if (!getInstalledFeature(kSquareFoldTrimmerFeature))
        return;
    // Worked out afresh on each call, so a suitable stock lifts the ban, but square fold and trim
    // stay off until chosen again.
    settings.squareFoldTrimAllowed = std::ranges::count(kRefusedTypes, stock.type()) == 0;
    if (!settings.squareFoldTrimAllowed)
        settings.switchOffSquareFoldAndTrim();
}

}  // namespace

bool IsZFoldHalfSheetInstalled()
{
    return AnyInstalled({"ZFoldHalfLeft", "ZFoldHalfRight"});
}

OSStatus InitializeFinishingMenuButton(ControlRef button, CFBundleRef bundle)
{
    // Without a bundle the menu stays as it is, and the answer is still noErr.
    if (bundle)
        PopulateFinishingMenu(GetControlMenu(button), bundle);
    return noErr;
}

// Starts from an empty menu. If the old items cannot be deleted nothing is appended, so no item
// appears twice.
void PopulateFinishingMenu(MenuRef menu, CFBundleRef bundle)
{
    if (DeleteAllMenuItems(menu) != noErr)
        return;

    // An entry with only a key is a separator: its command stays 0, and its text is appended
    // without being localized. Entries with a command but no condition are offered on every
    // printer.
    const struct {
        const char* key;
        FourCharCode command = 0;
        bool offered = true;
    } items[] = {
        {"Printer Default", kCommandFinishingDefault},
        {"None", kCommandNoFinishing},
        {"1 Staple...", kCommand1Staple, kOneStaple.isInstalled()},
        {"2 Staples...", kCommand2Staples, kTwoStaples.isInstalled()},
        {"Center Staple...", kCommandCenterStaple, kCenterStaple.isInstalled()},
        {"Bind...", kCommandBind, getInstalledFeature("BindLeft")},
        {"2 Hole Punch...", kCommand2Holes, kTwoHolePunch.isInstalled()},
        {"3 Hole Punch...", kCommand3Holes, kThreeHolePunch.isInstalled()},
        {"4 Hole Punch...", kCommand4Holes, kFourHolePunch.isInstalled()},
        {"Fold...", kCommandFold, IsFolderInstalled()},
        {"CoilPunch...", kCommandCoilPunch, IsCoilPunchInstalled()},
        {"Z Fold Half Sheet...", kCommandZFoldHalfSheet, IsZFoldHalfSheetInstalled()},
        {"Multiple Finishing...", kCommandMultipleFinishing, CanCombineFinishings()},
        {"SignatureBooklet", kCommandSignatureBooklet, getInstalledFeature("SBM")},
        {"Custom...", kCommandCustomFinishing, getInstalledFeature("Custom")},
        {kMenuSeparatorText},
        {"Slip Sheets", kCommandSlipSheets, getInstalledFeature("SlipSheets")},
        {"Offset/Subset...", kCommandOffset, getInstalledFeature("Offset")},
        {"PadsMenu", kCommandPads},
        {kMenuSeparatorText},
        {"Booklet Creation...", kCommandBookletCreation, IsBookletMakerInstalled()},
    };
    for (const auto& item : items) {
        if (item.offered)
            AppendMenuItem(menu, {item.command ? Localized(bundle, item.key) : item.key, item.command});
    }
}

void MarkFinishingMenu(MenuRef menu, const _PaperOutputContext& context)
{
    // Menu items count from 1. Each one is set either way, so marks from an earlier choice go
    // away.
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item)
        CheckMenuItem(menu, item, IsMarked(GetMenuItem(menu, item).command, context));
}

void ApplyStockGates(MenuRef menu, const Stock& stock, FinishingSettings& settings)
{
    ApplyCoilPunchGate(menu, stock, settings);
    ApplyTrimmerGate(stock, settings);
}
