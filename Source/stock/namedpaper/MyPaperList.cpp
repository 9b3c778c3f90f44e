/*
 * Carries out the commands on the user's own paper list: each takes the selection, lets the editor
 * change a copy of the stock, stores the outcome in _stockLibraryList and then brings the rows in
 * line. A store that fails is reported, and the normal updating of rows and counts is skipped.
 * Choosing the list repoints currentStockLibraryList, on which the window's helpers depend. The
 * in-use marks are set separately, by matching the job's stocks against the list.
 */
#include "stock/namedpaper/MyPaperList.h"

#include "platform/foundation/Text.h"
#include "shell/StocksInUse.h"
#include "stock/dialogs/StockDialogs.h"
#include "stock/library/StockLibraries.h"
#include "stock/printer/MediaTask.h"

namespace {

// Apart from cancelling, the editor has two good outcomes: the paper stands on its own, or it is
// to take the place of another of the same name.
enum class Edited { Cancelled, Kept, ReplacesItsNamesake };

Edited RunEditor(const NamedPaperData& data, DialogMode mode, Stock& stock)
{
    // Starts as Cancel, so an editor that ends without setting a result counts as cancelled and
    // nothing is stored.
    SInt16 result = kDialogCancel;
    bool replaces = false;
    RunModalNamedPaperStockSelection(data.dialog.bundle(), mode, data.jobContext, &stock, data.allowDuplicateNames,
                                     &result, &replaces);
    if (result != kDialogOK)
        return Edited::Cancelled;
    return replaces ? Edited::ReplacesItsNamesake : Edited::Kept;
}

void ShowChangedEntries(NamedPaperData& data)
{
    data.rows.update(_stockLibraryList->stockList());
    UpdateStockLibraryCommandButtons(data);
    TellOfKeptLibrary(data);
}

// `stock` is a copy of its own, which the editor changes in place, so a cancelled dialog leaves no
// trace in the list. Replacing a namesake refreshes the rows from the whole list, while a new
// paper adds a single row.
void AddPaper(NamedPaperData& data, DialogMode mode, Stock stock)
{
    const Edited edited = RunEditor(data, mode, stock);
    if (edited == Edited::ReplacesItsNamesake) {
        if (!_stockLibraryList->replace(StockLibrary(stock)))
            return ReportUnsavedPapers(data);
        ShowChangedEntries(data);
    } else if (edited == Edited::Kept) {
        const auto uuid = _stockLibraryList->add(StockLibrary(stock));
        if (!uuid)
            return ReportUnsavedPapers(data);
        // Read back from the list by its new identifier, so that the row shows the entry as the
        // list holds it.
        data.rows.add(std::array{*_stockLibraryList->entry(*uuid)});
        showSelectedAndItemCounts(data);
        TellOfKeptLibrary(data);
    }
}

void CopyPaper(NamedPaperData& data)
{
    const auto entry = OnlySelectedEntry(data);
    if (!entry)
        return;
    Stock stock = entry->stock();
    stock.setCustomName(stock.customName() + " " + Localized(data.dialog.bundle(), "CopyWatermark"));
    AddPaper(data, kDialogModeCopy, stock);
}

void EditPaper(NamedPaperData& data)
{
    auto entry = OnlySelectedEntry(data);
    if (!entry)
        return;
    Stock stock = entry->stock();
    const Edited edited = RunEditor(data, kDialogModeEdit, stock);
    if (edited == Edited::Cancelled)
        return;

    // A paper that keeps its name is its own namesake, even where an earlier one has that name too.
    const bool isRenamed = CompareIgnoringCase(stock.customName(), entry->stock().customName()) != 0;
    // The entry still held the old name for the comparison above, so it may be overwritten only
    // now.
    entry->setStock(stock);
    entry->setName(stock.customName());
    // Changing A to B, where the editor reported that B is to be replaced, goes through replace.
    // Changing "plain" to "Plain" is no renaming, so the entry is updated under its own
    // identifier.
    const bool stored = edited == Edited::ReplacesItsNamesake && isRenamed
                            ? _stockLibraryList->replace(*entry)
                            : _stockLibraryList->update(entry->uuid(), *entry);
    if (!stored)
        return ReportUnsavedPapers(data);
    ShowChangedEntries(data);
}

void DeletePapers(NamedPaperData& data)
{
    // Taken before the rows go, since removing them also takes away the selection that names the
    // papers.
    const std::vector<std::string> uuids = data.rows.selectedUUIDs();
    data.rows.removeSelected();
    // One change around all the removals gives a single result to test, however many papers were
    // selected.
    const bool stored = _stockLibraryList->change([&] {
        for (const std::string& uuid : uuids)
            _stockLibraryList->remove(uuid);
    });
    if (!stored)
        return ReportUnsavedPapers(data);
    showSelectedAndItemCounts(data);
    TellOfKeptLibrary(data);
}

}  // namespace

void InstallMyPaperListHandlers(NamedPaperData& data)
{
    ModalDialog& dialog = data.dialog;
    dialog.onCommand(kCommandMyPaperList, [&data] {
        if (gPrinterStockBiDiStatus == kPrinterStockRetrieving)
            MyRemoveThread();
        ChooseMyPaperList(data);
    });
    dialog.onCommand(kCommandNewPaper, [&data] { AddPaper(data, kDialogModeAdd, Stock()); });
    dialog.onCommand(kCommandCopyPaper, [&data] { CopyPaper(data); });
    dialog.onCommand(kCommandEditPaper, [&data] { EditPaper(data); });
    dialog.onCommand(kCommandDeletePapers, [&data] { DeletePapers(data); });
}

void ChooseMyPaperList(NamedPaperData& data)
{
    // Has to come first: CurrentEntries reads this pointer, and so does the enabling of the
    // buttons in setMyPaperDisplay.
    currentStockLibraryList = _stockLibraryList.get();
    ShowEntries(data, CurrentEntries());
    setMyPaperDisplay(data);
}

void markStockStatus()
{
    StockLibraryList& list = *_stockLibraryList;
    list.change(
        [&] {
            // Clearing first takes the mark off papers that are no longer used; the loop then
            // marks afresh those that match a stock in use.
            list.clearStatus();
            for (const Stock* stock : StocksInUse()) {
                if (const auto uuid = list.findMatch(*stock))
                    list.setInUse(*uuid);
            }
        },
        Intent::Tidy);
}
