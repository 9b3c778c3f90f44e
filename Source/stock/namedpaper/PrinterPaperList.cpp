/*
 * Shows the printer's papers in the dialog and copies selected ones to the user's list. Choosing
 * or refreshing the list empties the rows and posts a message to the media task; the rows are
 * filled later, when kEventPDEStockListChanged leads to ShowRetrievalResult.
 * gPrinterStockBiDiStatus decides both which message goes out and how the report is taken.
 * currentStockLibraryList is a plain pointer to the global printer list, so it is set anew once
 * SetPrinterStocks may have changed that list.
 */
#include "stock/namedpaper/PrinterPaperList.h"

#include "platform/toolbox/Alerts.h"
#include "services/ui/Images.h"
#include "stock/dialogs/StockDialogs.h"
#include "stock/library/StockLibraries.h"
#include "stock/printer/MediaTask.h"

using namespace NamedPaperControl;

namespace {

void ShowEmptyPrinterList(NamedPaperData& data)
{
    ShowEntries(data, {});
    setPrinterPaperDisplay(data);
}

// In the idle status nothing is posted and the controls stay as they are. Otherwise the indicator
// stays up until ShowRetrievalResult hides it.
void AskTask(NamedPaperData& data, PrinterStockMessageID message)
{
    if (gPrinterStockBiDiStatus == kPrinterStockIdle)
        return;
    data.dialog.setVisible({kRetrievalIndicator}, true);
    data.dialog.setVisible({kRefreshButton}, false);
    SendMessageToThread(message, data.dialog.window());
}

void ChoosePrinterPaperList(NamedPaperData& data)
{
    // The global list can still be null, so an empty set of stocks is stored before its pointer is
    // taken.
    if (!gPrinterStockLibraryList)
        SetPrinterStocks({});
    currentStockLibraryList = gPrinterStockLibraryList.get();
    ShowEmptyPrinterList(data);
    // Choosing the list after a failure fetches it again, whereas OpenOnPrinterPaperList then just
    // offers the refresh button.
    AskTask(data, gPrinterStockBiDiStatus == kPrinterStockRetrieved ? kMessageConfirmLater
                  : gPrinterStockBiDiStatus == kPrinterStockFailed  ? kMessageRetrieve
                                                                    : kMessageRepeatResult);
}

void RetrieveAgain(NamedPaperData& data)
{
    ShowEmptyPrinterList(data);
    AskTask(data, kMessageRetrieve);
}

void ShowRetrievalResult(NamedPaperData& data)
{
    data.dialog.setVisible({kRetrievalIndicator, kRefreshButton}, false);
    const bool hasSucceeded = gPrinterStockBiDiStatus == kPrinterStockRetrieved;
    // The stocks are taken over even if the user has gone to the other list meanwhile; the return
    // below then leaves that list's rows alone.
    if (hasSucceeded && gPrinterStockListParams)
        SetPrinterStocks(*gPrinterStockListParams);
    if (!IsPrinterListChosen())
        return;

    if (hasSucceeded) {
        currentStockLibraryList = gPrinterStockLibraryList.get();
        ShowEntries(data, CurrentEntries());
        UpdateStockLibraryCommandButtons(data);
        data.dialog.setVisible({kRefreshButton}, true);
    } else {
        CFUserNotificationDisplayNotice(AlertLevel::Caution, Localized(data.dialog.bundle(), "NamedPaperCommError"),
                                        {});
    }
}

// The papers that need no question are written together, before the first question is asked.
void AddToMyPaperList(NamedPaperData& data)
{
    // The notice outlasts this function: it is hidden when kEventPDEStockNoticeDone arrives.
    data.dialog.setVisible({kAddNotice}, true);

    // Holds copies, because the list from SelectedEntries is gone by the time the questions are
    // asked.
    std::vector<StockLibrary> namesakes;
    bool stored = _stockLibraryList->change([&] {
        for (const StockLibrary& entry : SelectedEntries(data)) {
            if (!data.allowDuplicateNames && _stockLibraryList->isDuplicate(entry.stock().customName()))
                namesakes.push_back(entry);
            else
                _stockLibraryList->add(entry);
        }
    });
    for (const StockLibrary& entry : namesakes) {
        // The call to replace stands before `&& stored` so that it still runs after an earlier
        // write has failed. Declining a paper leaves the result as it was.
        if (UserWantsToReplacePaper(data.dialog.bundle(), entry.stock().customName()))
            stored = _stockLibraryList->replace(entry) && stored;
    }
    if (!stored)
        ReportUnsavedPapers(data);
    else
        TellOfKeptLibrary(data);
    SendMessageToThread(kMessageEndNoticeLater, data.dialog.window());
}

}  // namespace

// The handlers hold references to the data and its dialog, so both must outlive them.
void InstallPrinterPaperListHandlers(NamedPaperData& data)
{
    ModalDialog& dialog = data.dialog;
    SetControlImage(dialog.control(kRefreshButton), ImageImportManager::imageForFilename("ButtonGraphic_Refresh.gif"));
    dialog.onCommand(kCommandPrinterPaperList, [&data] { ChoosePrinterPaperList(data); });
    dialog.onCommand(kCommandAddToMyPaperList, [&data] { AddToMyPaperList(data); });
    dialog.onCommand(kCommandRefreshPrinterPapers, [&data] { RetrieveAgain(data); });
    dialog.handlers().observe(dialog.window(), {kEventPDEStockListChanged}, [&data] { ShowRetrievalResult(data); });
    dialog.handlers().observe(dialog.window(), {kEventPDEStockNoticeDone},
                              [&dialog] { dialog.setVisible({kAddNotice}, false); });
}

void OpenOnPrinterPaperList(NamedPaperData& data)
{
    // This can be null here, as no empty list is stored first; a successful report sets the
    // pointer again.
    currentStockLibraryList = gPrinterStockLibraryList.get();
    ShowEmptyPrinterList(data);
    if (gPrinterStockBiDiStatus == kPrinterStockFailed)
        data.dialog.setVisible({kRefreshButton}, true);
    else
        AskTask(data, gPrinterStockBiDiStatus == kPrinterStockRetrieved ? kMessageConfirmLater : kMessageRepeatResult);
}
