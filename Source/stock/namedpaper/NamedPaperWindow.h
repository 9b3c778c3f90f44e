// The record of an open Named Paper dialog, its controls, and how they follow the list and the selection.
#pragma once

#include <vector>

#include "services/ui/ModalDialog.h"
#include "stock/namedpaper/list/PaperRows.h"

namespace NamedPaperControl {
constexpr ControlID kBrowser{kPDESignature, 27100};
constexpr ControlID kListPopup{kPDESignature, 27101};
constexpr ControlID kSearchField{kPDESignature, 27102};
constexpr ControlID kNewButton{kPDESignature, 27103};  // also adds the printer's papers
constexpr ControlID kEditButton{kPDESignature, 27104};
constexpr ControlID kDeleteButton{kPDESignature, 27105};
constexpr ControlID kCountText{kPDESignature, 27106};
constexpr ControlID kHelpButton{kPDESignature, 27107};
constexpr ControlID kPreferencesButton{kPDESignature, 27108};
constexpr ControlID kCloseButton{kPDESignature, 27109};
constexpr ControlID kUseButton{kPDESignature, 27110};
constexpr ControlID kCopyButton{kPDESignature, 27111};
constexpr ControlID kRetrievalIndicator{kPDESignature, 27123};
constexpr ControlID kRefreshButton{kPDESignature, 27124};
constexpr ControlID kAddNotice{kPDESignature, 27125};
}  // namespace NamedPaperControl

constexpr FourCharCode kCommandNewPaper = 'SnpN';
constexpr FourCharCode kCommandCopyPaper = 'SnpC';
constexpr FourCharCode kCommandEditPaper = 'SnpE';
constexpr FourCharCode kCommandDeletePapers = 'SnpD';
constexpr FourCharCode kCommandPaperPreferences = 'SnpP';
constexpr FourCharCode kCommandMyPaperList = 'Qmpl';
constexpr FourCharCode kCommandPrinterPaperList = 'Qppl';
constexpr FourCharCode kCommandRefreshPrinterPapers = 'QbdR';
constexpr FourCharCode kCommandAddToMyPaperList = 'Napl';

struct _StockLibraryEventHandlerData {
    ModalDialog& dialog;
    JobContext jobContext;
    PaperRows rows;  // of currentStockLibraryList
    bool allowDuplicateNames = true;
    Ref<CFDictionaryRef> openingWidths;  // of the columns, as the list showed them once it was set up
};
using NamedPaperData = _StockLibraryEventHandlerData;

bool IsPrinterListChosen();

// None while the printer's list is yet to come.
std::vector<StockLibrary> CurrentEntries();
// Those that are still in the current list.
std::vector<StockLibrary> SelectedEntries(const NamedPaperData& data);
// Nothing unless exactly one row is selected.
std::optional<StockLibrary> OnlySelectedEntry(const NamedPaperData& data);

// Replaces the rows.
void ShowEntries(NamedPaperData& data, std::span<const StockLibrary> entries);
// The entries that pass the search field.
void UpdateStockLibraryBrowser(NamedPaperData& data);

// After a change of My Paper List that did not reach its file: says so, and shows the list as the file holds it.
void ReportUnsavedPapers(NamedPaperData& data);
// After a change of the user's list that reached the file: where the file that could not be read was kept, if it was.
void TellOfKeptLibrary(const NamedPaperData& data);

void UpdateStockLibraryCommandButtons(NamedPaperData& data);
void showSelectedAndItemCounts(NamedPaperData& data);

// The pop-up and the row of buttons, as each list needs them.
void setMyPaperDisplay(NamedPaperData& data);
void setPrinterPaperDisplay(NamedPaperData& data);

// Keeps every control at its edges of the window.
OSStatus NamedPaperResizeHandler(const Event& event, NamedPaperData& data);
