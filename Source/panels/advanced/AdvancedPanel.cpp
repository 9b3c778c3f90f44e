// The Advanced panel: what no other panel shows, and the way to job ticket files and the About box.
#include "jobticket/export/Export.h"
#include "jobticket/import/Import.h"
#include "panels/advanced/AboutDialog.h"
#include "panels/advanced/AdvancedKeys.h"
#include "paperoutput/PaperOutputKeys.h"
#include "platform/foundation/Text.h"
#include "services/plugin/Panel.h"
#include "services/settings/Localization.h"
#include "services/ui/InputLimiter.h"
#include "services/ui/InterfaceWindow.h"
#include "specialpages/SpecialPagesKeys.h"
#include "stock/StockMaps.h"
#include "stock/StockValues.h"
#include "stock/dialogs/StockDialogs.h"

namespace {

constexpr ControlID kBookletOrderPopup{kPDESignature, 602};
constexpr ControlID kRotatePopup{kPDESignature, 604};
constexpr ControlID kOutputOrderPopup{kPDESignature, 606};
constexpr ControlID kSendJobTicketCheckbox{kPDESignature, 640};
constexpr ControlID kImportButton{kPDESignature, 651};
constexpr ControlID kExportButton{kPDESignature, 652};
constexpr ControlID kPagesCheckbox{kPDESignature, 660};
constexpr ControlID kFromField{kPDESignature, 663};
constexpr ControlID kToField{kPDESignature, 664};
constexpr ControlID kPagesHint{kPDESignature, 665};
constexpr ControlID kAboutButton{kPDESignature, 670};
constexpr ControlID kForcedSizePopup{kPDESignature, 681};
// Takes in both page fields and the hint but not the checkbox, 660, which must stay enabled to
// switch the range back on.
constexpr Range kPageRangeControls{661, 666};

constexpr FourCharCode kCommandForceSize = 'QfpS';
// Stands for a stock without a size. WriteForcedSize never stores it but removes the size key
// instead.
constexpr SInt32 kNoForcedSize = 0;

// Ties each field to its key, so that reading, writing and limiting the input run over the same
// pairs.
constexpr struct {
    ControlID field;
    const char* key;
} kPageFields[] = {{kFromField, kPagesToPrintFromKey}, {kToField, kPagesToPrintToKey}};

constexpr _SettingMap BookletLayoutOrderMap[] = {
    {"RightToLeft", kBookletRightToLeft},
    {"LeftToRight", kBookletLeftToRight},
};

constexpr _SettingMap RotateImageMap[] = {
    {"PrinterDefault", kRotatePrinterDefault},
    {"Off", kRotateOff},
    {"On", kRotateOn},
};

constexpr _SettingMap OutputOptionsMap[] = {
    {"PrinterDefault", kOrderPrinterDefault},
    {"1 - N (Ascending) - Face Down", kOrderAscendingFaceDown},
    {"N - 1 (Descending) - Face Up", kOrderDescendingFaceUp},
    {"1 - N (Ascending) - Face Up", kOrderAscendingFaceUp},
    {"N - 1 (Descending) - Face Down", kOrderDescendingFaceDown},
};

// Holds the choices between events: the handler changes them, setControls shows them and
// WriteTicket stores them. The defaults equal the fallbacks in ReadTicket. The page numbers are
// not kept here; they live in the text fields alone.
struct AdvancedContext : PanelContext {
    SInt32 bookletOrder = kBookletLeftToRight;
    SInt32 rotate = kRotatePrinterDefault;
    SInt32 emitJobTicket = 1;
    SInt32 outputOrder = kOrderPrinterDefault;
    SInt32 pagesToPrint = 0;

    // The size of the job's own stock.
    SInt32 forcedSize = kNoForcedSize;
    SInt32 forcedWidth = kUnset;  // 1/100 mm, of a custom size
    SInt32 forcedLength = kUnset;
};

void ShowChoice(ControlRef popup, SInt32 ticketValue)
{
    // A value that the popup does not offer shows as the first item, since items count from 1.
    // Only the display changes; the context keeps the value, and WriteTicket puts it back.
    if (!SetPopupButtonToTicketValue(popup, ticketValue))
        SetControlValue(popup, 1);
}

void setControls(const AdvancedContext& panel)
{
    ShowChoice(panel.control(kBookletOrderPopup), panel.bookletOrder);
    ShowChoice(panel.control(kRotatePopup), panel.rotate);
    ShowChoice(panel.control(kOutputOrderPopup), panel.outputOrder);
    ShowChoice(panel.control(kForcedSizePopup), panel.forcedSize);
    SetControlValue(panel.control(kSendJobTicketCheckbox), panel.emitJobTicket);
    SetControlValue(panel.control(kPagesCheckbox), panel.pagesToPrint);
    // Only a checkbox value of exactly 1 enables the range.
    for (SInt32 id = kPageRangeControls.minimum; id <= kPageRangeControls.maximum; ++id)
        SetControlEnabled(panel.control({kPDESignature, id}), panel.pagesToPrint == 1);
}

void ReadForcedSize(AdvancedContext& panel, DictionaryView stock)
{
    // A missing size and one stored as unset both read as no forced size.
    panel.forcedSize = ValueOr(stock.integer(StockKey::kSize).value_or(kUnset), kNoForcedSize);
    // Width and length count only with a custom size. For the others an empty view is read, which
    // leaves both dimensions unset.
    const DictionaryView dimensions = panel.forcedSize == kStockSizeCustom ? stock : DictionaryView();
    panel.forcedWidth = dimensions.integer(StockKey::kWidth).value_or(kUnset);
    panel.forcedLength = dimensions.integer(StockKey::kLength).value_or(kUnset);
}

OSStatus WriteForcedSize(const AdvancedContext& panel, const Ticket& ticket)
{
    // Without a stock for the job there is nothing to put a size into. WriteTicket hands this
    // error on, but by then it has stored its other keys.
    if (!ticket.dictionary(kJobLevelStockKey))
        return kPMKeyNotFound;

    // Absent, the flag says the same as false, and a ticket given back keeps it absent.
    const auto clearBookletsSize = [&] {
        if (ticket.boolean(kBookletForceNewSizeKey) == true)
            ticket.set(kBookletForceNewSizeKey, false);
    };
    // The changes go into a copy, which replaces the ticket's dictionary as a whole at the end, so
    // the other properties of the stock are carried along.
    Dictionary stock = Dictionary::CopyOf(ticket.dictionary(kJobLevelStockKey));
    if (panel.forcedSize == kNoForcedSize) {
        clearBookletsSize();
        for (const char* key : {StockKey::kSize, StockKey::kWidth, StockKey::kLength})
            stock.remove(key);
    } else {
        // A size chosen here is no longer the one that a booklet forced.
        if (stock.integer(StockKey::kSize) != panel.forcedSize)
            clearBookletsSize();
        stock.set(StockKey::kSize, panel.forcedSize);
    }
    // With a standard size, a width and length already in the stock stay there, and ReadForcedSize
    // passes over them.
    if (panel.forcedSize == kStockSizeCustom) {
        stock.set(StockKey::kWidth, panel.forcedWidth);
        stock.set(StockKey::kLength, panel.forcedLength);
    }
    return ticket.set(kJobLevelStockKey, stock);
}

OSStatus ReadTicket(AdvancedContext& panel, const Ticket& ticket)
{
    panel.bookletOrder = ticket.integer(kBookletLayoutOrderKey).value_or(kBookletLeftToRight);
    panel.rotate = ticket.integer(kRotateImage180Key).value_or(kRotatePrinterDefault);
    panel.emitJobTicket = ticket.integer(kEmitZUMTKey).value_or(1);
    panel.outputOrder = ticket.integer(kOutputOrderKey).value_or(kOrderPrinterDefault);
    panel.pagesToPrint = ticket.integer(kPagesToPrintSelectedKey).value_or(0);
    for (const auto& [field, key] : kPageFields) {
        // Only page numbers from 1 up are put into the fields; a missing page counts as 0 and
        // leaves the text alone.
        if (const SInt32 page = ticket.integer(key).value_or(0); page > 0)
            SetControlText(panel.control(field), std::to_string(page));
    }
    ReadForcedSize(panel, ticket.dictionary(kJobLevelStockKey));
    // Comes last, because it shows what the lines above have read into the context.
    setControls(panel);
    return noErr;
}

OSStatus WriteTicket(AdvancedContext& panel, const Ticket& ticket)
{
    ticket.set(kBookletLayoutOrderKey, panel.bookletOrder);
    ticket.set(kRotateImage180Key, panel.rotate);
    ticket.set(kEmitZUMTKey, panel.emitJobTicket);
    ticket.set(kOutputOrderKey, panel.outputOrder);
    ticket.set(kPagesToPrintSelectedKey, panel.pagesToPrint);
    for (const auto& [field, key] : kPageFields) {
        // A field that the pane lacks leaves its key as it was.
        if (ControlRef control = panel.control(field))
            ticket.set(key, LeadingInteger(GetControlText(control)));
    }
    return WriteForcedSize(panel, ticket);
}

void ChooseForcedSize(AdvancedContext& panel, SInt32 size)
{
    SInt16 result = kDialogOK;
    if (size == kStockSizeCustom) {
        // Starts as cancelled, so that a custom size is taken only if the dialog reports OK. Other
        // sizes need no dialog and keep the OK set above.
        result = kDialogCancel;
        RunModalCustomStockSizeDialog(panel.bundle, &result, &panel.forcedWidth, &panel.forcedLength);
    }
    if (result == kDialogOK)
        panel.forcedSize = size;
    // The popup already shows the item the user picked. After a cancelled custom size this puts it
    // back: with Off in force, picking the custom size and cancelling shows Off again.
    ShowChoice(panel.control(kForcedSizePopup), panel.forcedSize);
}

// Takes the new value from the control that was hit, or opens the dialog of a button, and then
// shows the whole context again. Hits on the page fields need no case, since their text is read
// when the ticket is written.
OSStatus pdeShellAdvancedEventHandler(const Event& event, AdvancedContext& panel)
{
    switch (GetControlID(event.control).id) {
    case kBookletOrderPopup.id:
        panel.bookletOrder = GetPopupButtonTicketValue(event.control);
        break;
    case kRotatePopup.id:
        panel.rotate = GetPopupButtonTicketValue(event.control);
        break;
    case kOutputOrderPopup.id:
        panel.outputOrder = GetPopupButtonTicketValue(event.control);
        break;
    case kForcedSizePopup.id:
        ChooseForcedSize(panel, GetPopupButtonTicketValue(event.control));
        break;
    case kSendJobTicketCheckbox.id:
        panel.emitJobTicket = GetControlValue(event.control);
        break;
    case kPagesCheckbox.id:
        panel.pagesToPrint = GetControlValue(event.control);
        break;
    case kImportButton.id:
        RunModalZUMTImportDialog();
        break;
    case kExportButton.id:
        RunModalZUMTExportDialog();
        break;
    case kAboutButton.id:
        RunModalAboutDialog(panel.bundle);
        break;
    }
    setControls(panel);
    // Reported as not handled, so that the event goes on to other handlers.
    return eventNotHandledErr;
}

void PopulateForcedSizePopup(const AdvancedContext& panel)
{
    std::vector<_SettingMap> sizes(StockSizeMap.begin(), StockSizeMap.end());
    // The first entry of the stock sizes gives way to Off with the value 0. This is done in a
    // copy, because StockSizeMap itself must keep its entry. The map must not be empty.
    sizes.front() = {"Off", kNoForcedSize};
    PopulatePopupButtonFromMap(panel.bundle, panel.control(kForcedSizePopup), sizes, kJobContextJob, kCommandForceSize);
}

// The order matters: the views are loaded before their controls are looked up, and the popups are
// filled before ReadTicket selects items by ticket value. Its status becomes the result of the
// build.
OSStatus Build(AdvancedContext& panel)
{
    const auto group = [](SInt32 id) { return ControlID{kPDESignature, id}; };
    LoadViewsStacked(panel.bundle, "AdvancedPanel", "Advanced",
                     {group(1), group(2), group(3), group(14), group(10), group(11), group(12), group(13)}, panel.pane);

    PopulatePopupButtonFromMap(panel.bundle, panel.control(kBookletOrderPopup), BookletLayoutOrderMap);
    PopulatePopupButtonFromMap(panel.bundle, panel.control(kRotatePopup), RotateImageMap);
    PopulatePopupButtonFromMap(panel.bundle, panel.control(kOutputOrderPopup), OutputOptionsMap);
    PopulateForcedSizePopup(panel);
    for (const auto& page : kPageFields) {
        // Allows decimal digits only, and no more of them than the largest page number has; a
        // largest page of 9999 would allow four.
        LimitInputLengthAndCharacters(panel.control(page.field), 1, CountDigits(kLargestPageNumber),
                                      CFCharacterSetGetDecimalDigits());
    }
    SetLocalizedStaticText(panel.bundle, "PagesHint", panel.control(kPagesHint),
                           CreateLocalizedCFStringFromNumberWithDecimals(kLargestPageNumber, 0).get());

    panel.handlers.install(panel.pane, {kEventControlHit}, pdeShellAdvancedEventHandler, panel);
    return ReadTicket(panel, panel.settings());
}

constexpr PanelDefinition<AdvancedContext> kAdvancedPanel{
    .titleKey = "Advanced",
    .creator = kPDESignature,
    .readTicket = ReadTicket,
    .writeTicket = WriteTicket,
    .build = Build,
    .reopen = [](AdvancedContext&) { return kPMInvalidPDEContext; },
};

}  // namespace

// The context type and the definition are template arguments, so the panel is tied to its
// callbacks at compile time.
BUNDLE_EXPORT OSStatus GetAdvancedPanelInterface(PanelInterface** panel)
{
    return GetPanelInterface<AdvancedContext, kAdvancedPanel>(panel);
}
