#include "stock/namedpaper/PrinterPaperList.h"

#include "platform/toolbox/Alerts.h"
#include "services/ui/Images.h"
#include "stock/library/StockLibraries.h"

using namespace NamedPaperControl;

namespace {

void ShowEmptyPrinterList(NamedPaperData& data)
{
    ShowEntries(data, {});
    setPrinterPaperDisplay(data);
}

void ChoosePrinterPaperList(NamedPaperData& data)
{
    if (!gPrinterStockLibraryList)
        SetPrinterStocks({});
    currentStockLibraryList = gPrinterStockLibraryList.get();
    ShowEmptyPrinterList(data);
}

bool UserWantsToReplace(CFBundleRef bundle, const std::string& name)
{
    return CFUserNotificationDisplayAlert(
               AlertLevel::Caution, LocalizedFormat(bundle, "Replace Named Paper Message", name), {},
               Localized(bundle, "Replace"), Localized(bundle, "Cancel")) == AlertResponse::Default;
}

// The papers that need no question are written together, before the first question is asked.
void AddToMyPaperList(NamedPaperData& data)
{
    data.dialog.setVisible({kAddNotice}, true);

    std::vector<StockLibrary> namesakes;
    _stockLibraryList->change([&] {
        for (const StockLibrary& entry : SelectedEntries(data)) {
            if (!data.allowDuplicateNames && _stockLibraryList->isDuplicate(entry.stock().customName()))
                namesakes.push_back(entry);
            else
                _stockLibraryList->add(entry);
        }
    });
    for (const StockLibrary& entry : namesakes) {
        if (UserWantsToReplace(data.dialog.bundle(), entry.stock().customName()))
            _stockLibraryList->replace(entry);
    }
}

}  // namespace

void InstallPrinterPaperListHandlers(NamedPaperData& data)
{
    ModalDialog& dialog = data.dialog;
    SetControlImage(dialog.control(kRefreshButton), ImageImportManager::imageForFilename("ButtonGraphic_Refresh.gif"));
    dialog.onCommand(kCommandPrinterPaperList, [&data] { ChoosePrinterPaperList(data); });
    dialog.onCommand(kCommandAddToMyPaperList, [&data] { AddToMyPaperList(data); });
}

void OpenOnPrinterPaperList(NamedPaperData& data)
{
    currentStockLibraryList = gPrinterStockLibraryList.get();
    ShowEmptyPrinterList(data);
}
