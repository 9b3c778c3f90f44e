// What the three special page dialogs share.
#pragma once

#include "services/ui/ModalDialog.h"
#include "specialpages/SpecialPagesContext.h"
#include "specialpages/model/PageRanges.h"
#include "stock/menu/StockMenu.h"

constexpr char kSpecialPagesInterfaceFile[] = "SpecialPages";

// A stock's summary and icon and, unless the stock is only shown, the button whose menu edits it.
class StockControls {
public:
    struct IDs {
        ControlID summary;
        ControlID icon;
        ControlID button = {};
    };

    StockControls(ModalDialog& dialog, IDs ids, DialogMode mode, JobContext context, Stock* stock);
    StockControls(const StockControls&) = delete;
    StockControls& operator=(const StockControls&) = delete;

    // Also after the stock has changed. NULL shows nothing.
    void show(Stock* stock);

private:
    _StockMenuCommandEventHandlerData data;
};

// The field takes only what a list of pages is made of, and OK follows whether it is empty.
void SetUpPagesField(ModalDialog& dialog, ControlID field);

// For OK: shows the alert of a page range error, and answers whether there was none.
bool AcceptsPages(CFBundleRef bundle, OSStatus status);

// After OK: the new pages replace the edited one or, without one, are added.
template <class Page>
void StorePages(SpecialPageList<Page>& list, const SpecialPage* edited, const std::vector<Page>& pages)
{
    SaveUndoState();
    if (edited)
        list.update(edited, pages);
    else
        list.add(pages);
}
