// The Named Paper dialog from its opening to its end.
#include "services/Preferences.h"
#include "services/settings/SettingMap.h"
#include "stock/library/StockLibraries.h"
#include "stock/library/StockLibraryKeys.h"
#include "stock/namedpaper/MyPaperList.h"
#include "stock/namedpaper/NamedPaperDialogs.h"
#include "stock/namedpaper/PrinterPaperList.h"
#include "stock/namedpaper/list/ColumnLayout.h"

using namespace NamedPaperControl;

namespace {

constexpr char kStockLibraryWindow[] = "NamedPaper";

constexpr _SettingMap NamedPaperPaperListMap[] = {
    {"My Paper List", 0, kCommandMyPaperList},
    {"Printer Paper List", 0, kCommandPrinterPaperList},
};

// Remembers the paper taken at OK, for setSelectedRow to reveal at a later opening.
void storeSelectedRow(const std::string& uuid)
{
    WriteUserPreference(kStockLibraryFile, StockLibraryKey::kSelectedRow, uuid);
}

void setSelectedRow(const PaperRows& rows)
{
    const auto file = CopyUserPreferences(kStockLibraryFile);
    // With no stored identifier the rows stay as they are.
    if (const auto uuid = DictionaryView(file).string(StockLibraryKey::kSelectedRow))
        rows.reveal(*uuid);
}

void StockLibraryListItemNotificationCallback(NamedPaperData& data, DataBrowserNotification message)
{
    if (message == DataBrowserNotification::SelectionChanged) {
        UpdateStockLibraryCommandButtons(data);
        // Any other notification acts like the OK button, by sending its command to the window,
        // but only in the user's own list. In the printer's list it has no effect.
        showSelectedAndItemCounts(data);
    } else if (!IsPrinterListChosen()) {
        SendEventToEventTarget({.type = kEventCommandProcess, .command = {kHICommandOK}}, data.dialog.window());
    }
}

OSStatus SearchFieldEventHandler(const Event& event, NamedPaperData& data)
{
    // Return goes on to the default button, which needs the selection as it is.
    if (event.isEditingKey && event.text == kReturnKeyText)
        return eventNotHandledErr;

    // The event is passed on first so that the field already holds the new text when the list is
    // filtered by it. The cancel button empties the field instead, which filters by an empty
    // search. The list is left alone if either step fails.
    const OSStatus status = event.type == kEventSearchFieldCancelClicked
                                ? SetControlText(data.dialog.control(kSearchField), "")
                                : CallNextEventHandler(event);
    if (status == noErr)
        UpdateStockLibraryBrowser(data);
    return status;
}

void ApplyPreferences(NamedPaperData& data, const StockLibraryPreferences& preferences)
{
    BuildDataBrowserControl(data.dialog.bundle(), data.dialog.control(kBrowser), preferences);
    // AddPaper, CopyPaper and EditPaper hand this on to the editor, so a changed preference
    // applies from the next edit.
    data.allowDuplicateNames = preferences.allowsDuplicateNames();
}

void EditPreferences(NamedPaperData& data)
{
    SInt16 result = kDialogCancel;
    RunModalStockLibraryPrefsNameDialog(data.dialog.bundle(), &result);
    if (result != kDialogOK)
        return;

    // Read again because the preferences dialog stores its values itself and hands back nothing
    // but the button.
    const auto preferences = StockLibraryPreferences::Read();
    ApplyPreferences(data, preferences);
    if (preferences.isOlderForm())
        ChooseMyPaperList(data);
}

// The handlers keep a reference to `data`, so it has to stay alive and in place for as long as
// they can be called.
void InstallHandlers(NamedPaperData& data)
{
    ModalDialog& dialog = data.dialog;
    dialog.setHelpPage("paper_output/paper/db_named_paper_d.htm");
    dialog.onCommand(kCommandPaperPreferences, [&data] { EditPreferences(data); });
    dialog.handlers().install(dialog.window(), {kEventWindowBoundsChanged}, NamedPaperResizeHandler, data);
    dialog.handlers().install(dialog.control(kSearchField),
                              {kEventTextInputUnicodeForKeyEvent, kEventSearchFieldCancelClicked},
                              SearchFieldEventHandler, data);
    data.rows.onNotification(std::bind_front(StockLibraryListItemNotificationCallback, std::ref(data)));
    InstallMyPaperListHandlers(data);
    InstallPrinterPaperListHandlers(data);
}

void InitializeStockLibrary(NamedPaperData& data)
{
    ModalDialog& dialog = data.dialog;
    PopulatePopupButtonFromMap(dialog.bundle(), dialog.control(kListPopup), NamedPaperPaperListMap, data.jobContext);
    InstallHandlers(data);

    const auto preferences = StockLibraryPreferences::Read();
    // Builds the browser's columns, so it comes before their widths are set. The opening widths
    // are kept for storeColumnWidths at the end.
    ApplyPreferences(data, preferences);
    data.openingWidths = setColumnWidths(dialog.control(kBrowser));

    // Also when the printer's list comes first: the file still has the marks of an earlier job.
    markStockStatus();
    // Where the preference is not set, the dialog opens on the list that is current already: if
    // currentStockLibraryList still points at the printer's list, value_or gives false and that
    // list opens.
    if (preferences.isOn(StockLibraryPreferences::kOpensOnMyPaperList).value_or(!IsPrinterListChosen()))
        ChooseMyPaperList(data);
    else
        OpenOnPrinterPaperList(data);
}

// Exactly one selected row supplies the paper. With none or several, a stock that already has a
// name is kept, and a nameless one is reset to an empty stock. In each case the result is then
// passed through validateAndFixStockEntry.
void TakeChosenPaper(const NamedPaperData& data, Stock& stock)
{
    if (const auto entry = OnlySelectedEntry(data)) {
        stock = entry->stock();
        // Not reached when the earlier stock is kept, so the row remembered before stays
        // remembered.
        storeSelectedRow(entry->uuid());
    } else if (stock.customName().empty()) {
        stock = Stock();
    }
    validateAndFixStockEntry(stock);
}

}  // namespace

OSStatus RunModalStockLibraryDialog(CFBundleRef bundle, JobContext jobContext, Stock& stock, SInt16* result)
{
    // The library is tested as well because the code below uses _stockLibraryList without further
    // checks.
    if (!bundle || !result || !_stockLibraryList)
        return paramErr;

    ModalDialog dialog(bundle, kStockLibraryNib, kStockLibraryWindow);
    if (!dialog)
        return dialog.status();

    NamedPaperData data{dialog, jobContext, {bundle, jobContext, dialog.control(kBrowser)}, true, nullptr};
    InitializeStockLibrary(data);
    // Comes after the initialisation, since a row can be revealed only once the list has been
    // filled. A stock without a name opens with no row sought.
    if (!stock.customName().empty())
        setSelectedRow(data.rows);

    *result = dialog.run();
    // Done before the result is looked at, so column widths are handed over for storing after
    // Cancel too.
    storeColumnWidths(dialog.control(kBrowser), data.openingWidths);
    if (*result == kDialogOK)
        TakeChosenPaper(data, stock);
    return noErr;
}
