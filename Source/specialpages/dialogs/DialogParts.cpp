/*
 * Supplies the stock display, the pages field and the page range alert that the special page
 * dialogs share.
 */
#include "specialpages/dialogs/DialogParts.h"

#include "services/ui/ControlUtilities.h"
#include "services/ui/InputLimiter.h"

StockControls::StockControls(ModalDialog& dialog, IDs ids, DialogMode mode, JobContext context, Stock* stock)
    : data{dialog.bundle(), stock, mode, context, dialog.control(ids.summary), dialog.control(ids.icon)}
{
    SetupTextViewControl(data.summaryView, kSummaryFontSize);
    // A default-constructed button ID stands for no button; the stock is then shown without a
    // menu.
    InitializeStockMenuButton(ids.button == ControlID() ? nullptr : dialog.control(ids.button), data);
    show(stock);
}

void StockControls::show(Stock* stock)
{
    // Replaced first, because ShowStock draws from data.
    data.stock = stock;
    ShowStock(data);
}

void SetUpPagesField(ModalDialog& dialog, ControlID field)
{
    const auto characters = Adopt(CFCharacterSetCreateWithCharactersInString("0123456789, -"));
    LimitInputLengthAndCharacters(dialog.control(field), 0, 0, characters);
    dialog.enableOKWhileTextIsEntered();
}

bool AcceptsPages(CFBundleRef bundle, OSStatus status)
{
    // Also called with noErr, which must show no alert.
    SpecialPagesUserNotification(status, bundle);
    return status == noErr;
}
