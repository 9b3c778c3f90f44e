// What each item of a stock menu does to the stock.
#include "platform/toolbox/Menus.h"
#include "stock/StockMaps.h"
#include "stock/dialogs/StockDialogs.h"
#include "stock/menu/StockMenu.h"
#include "stock/namedpaper/NamedPaperDialogs.h"

namespace {

using MenuData = _StockMenuCommandEventHandlerData;

// Each of these answers whether the choice was taken. One that needs a dialog is not, unless that ends with OK.

using DetailDialog = OSStatus (*)(CFBundleRef, Stock*, SInt16* result);

// The result starts as Cancel because a dialog that cannot open leaves it alone. A failure
// therefore counts as a choice not taken, and the status can be ignored.
bool AskForDetails(MenuData& data, DetailDialog run)
{
    SInt16 result = kDialogCancel;
    run(data.bundle, data.stock, &result);
    return result == kDialogOK;
}

bool ChooseSize(MenuData& data, SInt32 size)
{
    data.stock->setSource(kUnset);
    data.stock->clearCustomName();
    if (size != kStockSizeCustom) {
        data.stock->setSize(size);
        return true;
    }

    SInt16 result = kDialogCancel;
    // The dialog works on copies, so the stock gets both measures together, and only after OK.
    SInt32 width = data.stock->width();
    SInt32 length = data.stock->length();
    RunModalCustomStockSizeDialog(data.bundle, &result, &width, &length);
    if (result != kDialogOK)
        return false;
    data.stock->setWidth(width);
    data.stock->setLength(length);
    return true;
}

bool ChooseColor(MenuData& data, SInt32 color)
{
    data.stock->setSource(kUnset);
    // An ordinary colour drops the name of a custom one. The dialog sets only that name, so the
    // colour itself follows below, once the dialog has ended with OK.
    if (color != kStockColorCustom)
        data.stock->setCustomColor({});
    else if (!AskForDetails(data, RunModalCustomStockColorSetup))
        return false;
    data.stock->setColor(color);
    data.stock->clearCustomName();
    return true;
}

bool ChooseType(MenuData& data, SInt32 type)
{
    data.stock->setSource(kUnset);
    // Three types have details to ask for; any other is set at once. Cancelling the tab dialog
    // leaves the former type in place.
    const DetailDialog dialog = type == kStockTypeOrdered     ? RunModalOrderedStockSetup
                                : type == kStockTypeCustom    ? RunModalCustomStockTypeSetup
                                : type == kStockTypePreCutTab ? RunModalPreCutTabStockSetup
                                                              : nullptr;
    if (dialog && !AskForDetails(data, dialog))
        return false;
    data.stock->setType(type);
    data.stock->clearCustomName();
    return true;
}

bool ChooseWeight(MenuData& data, SInt32 weight)
{
    if (weight == kStockWeightCustom) {
        SInt16 result = kDialogCancel;
        // Replaces the menu's marker for a custom weight with the current weight, where the dialog
        // starts. After OK the variable holds the chosen number, so the marker never reaches
        // setWeight.
        weight = data.stock->weight();
        RunModalCustomStockWeightDialog(data.bundle, &result, &weight);
        if (result != kDialogOK)
            return false;
    }
    data.stock->setWeight(weight);
    return true;
}

// Goes by the item's position, not its refCon: any item but the custom one empties the
// description.
bool ChooseDescription(MenuData& data, MenuItemIndex item)
{
    if (item == kCustomDescriptionItem) {
        SInt16 result = kDialogCancel;
        RunModalStockDescriptionSetup(data.bundle, data.dialogMode, data.stock, &result);
        if (result != kDialogOK)
            return false;
    } else {
        data.stock->setDescription({});
    }
    data.stock->clearCustomName();
    return true;
}

// Serves the attributes that need neither a dialog nor a change to another attribute.
bool ChooseAttribute(MenuData& data, void (Stock::*set)(SInt32), SInt32 value)
{
    (data.stock->*set)(value);
    data.stock->clearCustomName();
    return true;
}

// The dialog gets a copy, so nothing it does to the paper reaches the stock without OK. The custom
// name is not cleared here, because the whole paper is taken over with its name.
void ChooseNamedPaper(MenuData& data)
{
    Stock paper = *data.stock;
    SInt16 result = kDialogCancel;
    RunModalStockLibraryDialog(data.bundle, data.jobContext, paper, &result);
    if (result == kDialogOK)
        *data.stock = paper;
}

// Here the dialog gets the stock itself and must leave it alone unless it ends with OK. The edited
// stock then stops counting as the named paper it came from.
void ChooseEveryAttribute(MenuData& data)
{
    SInt16 result = kDialogCancel;
    RunModalAdvancedStockSelection(data.bundle, data.dialogMode, data.jobContext, data.stock, &result);
    if (result == kDialogOK)
        data.stock->clearCustomName();
}

// The two large dialogs count as taken even after Cancel, and so does a command that is not
// listed.
bool CarryOut(const HICommand& command, MenuData& data)
{
    const SInt32 value = GetMenuItem(command.menu, command.menuItem).refCon;
    switch (command.commandID) {
    case kCommandStockLibrary:
        ChooseNamedPaper(data);
        return true;
    case kCommandStockAdvanced:
        ChooseEveryAttribute(data);
        return true;
    case kCommandStockSize:
        return ChooseSize(data, value);
    case kCommandStockColor:
        return ChooseColor(data, value);
    case kCommandStockType:
        return ChooseType(data, value);
    case kCommandStockWeight:
        return ChooseWeight(data, value);
    case kCommandStockDescription:
        return ChooseDescription(data, command.menuItem);
    case kCommandStockSidesCoated:
        return ChooseAttribute(data, &Stock::setSidesCoated, value);
    case kCommandStockCoatingType:
        return ChooseAttribute(data, &Stock::setCoatingType, value);
    case kCommandStockPunched:
        return ChooseAttribute(data, &Stock::setPunched, value);
    case kCommandStockSource:
        data.stock->setSource(value);
        return true;
    case kCommandStockDefault:
        DefaultStock(data.stock, data.jobContext);
        return true;
    default:
        return true;
    }
}

}  // namespace

OSStatus StockMenuCommandEventHandler(const Event& event, _StockMenuCommandEventHandlerData& data)
{
    if (event.type != kEventCommandProcess || !data.stock)
        return eventNotHandledErr;

    const bool taken = CarryOut(event.command, data);
    // Also runs after a cancelled choice, when the stock may differ from the item just picked.
    ShowStock(data);
    // A taken choice is reported as not handled so that Carbon passes the command on to further
    // handlers. noErr ends it here, and they never see a choice that was cancelled.
    return taken ? eventNotHandledErr : noErr;
}
