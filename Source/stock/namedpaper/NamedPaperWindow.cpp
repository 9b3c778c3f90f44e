/*
 * Keeps the Named Paper window in step with the list it shows: rows, counts, buttons, layout and
 * messages. Two pointers steer it: _stockLibraryList is the user's own list, and
 * currentStockLibraryList is the one on display, so comparing them tells which list is chosen.
 * Entries are found by the identifiers of the selected rows and looked up in the current list,
 * which means that the pointer has to be switched before rows are filled or buttons updated.
 * Searching refills the rows from that list and does not change the list itself.
 */
#include "stock/namedpaper/NamedPaperWindow.h"

#include "platform/foundation/Format.h"
#include "platform/toolbox/Alerts.h"
#include "services/settings/Localization.h"
#include "services/ui/ControlUtilities.h"
#include "stock/library/StockLibraries.h"

using namespace NamedPaperControl;

namespace {

// Positions in the pop-up, counted from 1. They have to follow the order of the rows in
// NamedPaperPaperListMap, from which the pop-up is filled.
enum ListPopupItem : SInt32 { kMyPaperListItem = 1, kPrinterPaperListItem };

constexpr SInt32 kButtonGap = 8;

// The button is never narrower than its neighbours. Answers its new right edge.
SInt32 SetNewButton(ModalDialog& dialog, std::string_view titleKey, FourCharCode command)
{
    ControlRef button = dialog.control(kNewButton);
    dialog.setText(kNewButton, titleKey);
    SetControlCommandID(button, command);

    Rect bounds = GetControlBounds(button);
    // The title is already in place, so the best width fits it. With a Copy button 80 wide, a
    // title that needs 130 gives 130 and one that needs 60 gives 80; the left edge stays put.
    const SInt32 usualWidth = GetControlBounds(dialog.control(kCopyButton)).width();
    bounds.right = bounds.left + std::max(usualWidth, GetBestControlRect(button).width());
    SetControlBounds(button, bounds);
    return bounds.right;
}

}  // namespace

// A null current list also counts as the printer's while the user's library exists.
bool IsPrinterListChosen()
{
    return currentStockLibraryList != _stockLibraryList.get();
}

std::vector<StockLibrary> CurrentEntries()
{
    return currentStockLibraryList ? currentStockLibraryList->stockList() : std::vector<StockLibrary>();
}

std::vector<StockLibrary> SelectedEntries(const NamedPaperData& data)
{
    std::vector<StockLibrary> entries;
    for (const std::string& uuid : data.rows.selectedUUIDs()) {
        // An identifier that the current list no longer knows is passed over, so the result can be
        // shorter than the selection.
        if (const auto entry = currentStockLibraryList->entry(uuid))
            entries.push_back(*entry);
    }
    return entries;
}

std::optional<StockLibrary> OnlySelectedEntry(const NamedPaperData& data)
{
    const std::vector<std::string> uuids = data.rows.selectedUUIDs();
    // The current list is touched only when exactly one row is selected. None or several give no
    // entry, as does an identifier that the list does not have.
    return uuids.size() == 1 ? currentStockLibraryList->entry(uuids.front()) : std::nullopt;
}

void ShowEntries(NamedPaperData& data, std::span<const StockLibrary> entries)
{
    data.rows.removeAll();
    data.rows.add(entries);
    showSelectedAndItemCounts(data);
}

void ReportUnsavedPapers(NamedPaperData& data)
{
    ShowLocalizedCaution(data.dialog.bundle(), "Named Paper Unsaved Header", "Named Paper File Unwritable");
    // The rows can be ahead of the list, as when papers to be deleted have left the browser
    // already, so they are filled again from what the list holds.
    if (!IsPrinterListChosen())
        UpdateStockLibraryBrowser(data);
}

void TellOfKeptLibrary(const NamedPaperData& data)
{
    const std::string& kept = _stockLibraryList->keptFile();
    // An empty name means that no file was set aside, and there is nothing to tell.
    if (kept.empty())
        return;
    CFBundleRef bundle = data.dialog.bundle();
    CFUserNotificationDisplayNotice(AlertLevel::Caution, Localized(bundle, "Named Paper Damaged Header"),
                                    Format(Localized(bundle, "Named Paper Damaged Kept"), kept));
}

void UpdateStockLibraryBrowser(NamedPaperData& data)
{
    const std::string search = GetControlText(data.dialog.control(kSearchField));
    std::vector<StockLibrary> found;
    // Starts from the whole current list each time, not from the rows on display, so shortening
    // the search text brings papers back.
    std::ranges::copy_if(CurrentEntries(), std::back_inserter(found), [&](const StockLibrary& entry) {
        return PaperMatchesSearch(data.dialog.bundle(), entry.stock(), search);
    });
    ShowEntries(data, found);
    ScrollDataBrowserToTopLeft(data.dialog.control(kBrowser));
}

void UpdateStockLibraryCommandButtons(NamedPaperData& data)
{
    const bool hasSelection = !data.rows.selectedUUIDs().empty();
    const auto only = OnlySelectedEntry(data);
    // A paper in use can be copied and deleted but neither edited nor used. One with unsupported
    // attributes can be used but not edited, which is why the Edit button has a test of its own.
    const bool isUsable =
        only && only->status() != kStockStatusInUse && only->status() != kStockStatusUnsupportedValues;

    // In the printer's list this button adds the selected papers to the user's list, so it needs a
    // selection there; in the user's own list it makes a new paper and needs none.
    data.dialog.setEnabled({kNewButton}, hasSelection || !IsPrinterListChosen());
    data.dialog.setEnabled({kCopyButton}, only.has_value());
    data.dialog.setEnabled({kEditButton}, isUsable && only->status() != kStockStatusUnsupportedAttributes);
    data.dialog.setEnabled({kDeleteButton}, hasSelection);
    data.dialog.setEnabled({kUseButton}, isUsable);
}

void showSelectedAndItemCounts(NamedPaperData& data)
{
    CFBundleRef bundle = data.dialog.bundle();
    SetControlText(data.dialog.control(kCountText),
                   Format("%d %@/%d %@", data.rows.selectedUUIDs().size(), Localized(bundle, "Selected"),
                          data.rows.count(), Localized(bundle, "Items")));
}

void setMyPaperDisplay(NamedPaperData& data)
{
    ModalDialog& dialog = data.dialog;
    dialog.setValue(kListPopup, kMyPaperListItem);
    SetNewButton(dialog, "New...", kCommandNewPaper);
    dialog.setVisible({kCopyButton, kEditButton, kDeleteButton}, true);
    dialog.setVisible({kRefreshButton, kRetrievalIndicator, kAddNotice}, false);
    // Last, because it depends on the list chosen, which the caller has to have switched already.
    UpdateStockLibraryCommandButtons(data);
}

void setPrinterPaperDisplay(NamedPaperData& data)
{
    ModalDialog& dialog = data.dialog;
    dialog.setValue(kListPopup, kPrinterPaperListItem);
    dialog.setVisible({kCopyButton, kEditButton, kDeleteButton, kAddNotice}, false);
    const SInt32 buttonEnd = SetNewButton(dialog, "Add To My Paper List", kCommandAddToMyPaperList);
    ControlRef notice = dialog.control(kAddNotice);
    // The button's width depends on its title, so the notice is moved by the difference to its
    // wanted place: with the button ending at 200 and the notice starting at 180, it moves 28 to
    // the right. A repeated call moves it by 0.
    TranslateView(notice, buttonEnd + kButtonGap - GetControlBounds(notice).left, 0);
    UpdateStockLibraryCommandButtons(data);
}

OSStatus NamedPaperResizeHandler(const Event& event, NamedPaperData& data)
{
    // The difference from the previous bounds, not from the opening size: each event adds its own
    // step, so handling one twice would shift the controls too far.
    const SInt32 dx = event.currentBounds.right - event.previousBounds.right;
    const SInt32 dy = event.currentBounds.bottom - event.previousBounds.bottom;
    const auto move = [&](std::initializer_list<ControlID> ids, SInt32 right, SInt32 down) {
        for (const ControlID id : ids)
            TranslateView(data.dialog.control(id), right, down);
    };
    // For a window that grows 20 to the right and 10 down, these controls keep to the bottom right
    // corner and move by both. The search field moves 20 right, the controls along the bottom left
    // move 10 down, and the browser keeps its top left corner and stretches by both amounts.
    move({kUseButton, kCloseButton, kCountText}, dx, dy);
    move({kSearchField}, dx, 0);
    move({kNewButton, kCopyButton, kEditButton, kDeleteButton, kPreferencesButton, kHelpButton, kAddNotice}, 0, dy);

    ControlRef browser = data.dialog.control(kBrowser);
    const Rect list = GetControlBounds(browser);
    return SetControlBounds(browser, {list.left, list.top, list.right + dx, list.bottom + dy});
}
