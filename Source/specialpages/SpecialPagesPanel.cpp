// The Special Pages panel: the job's covers, inserts and exception pages as one list. A row's item is its page's
// address.
#include <cstdio>

#include "platform/toolbox/Alerts.h"
#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/InterfaceFile.h"
#include "services/settings/Localization.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/Images.h"
#include "services/ui/InterfaceWindow.h"
#include "specialpages/SpecialPageSummary.h"
#include "specialpages/SpecialPagesContext.h"
#include "specialpages/dialogs/SpecialPageDialogs.h"
#include "specialpages/model/PageRanges.h"

namespace {

using Context = _SpecialPagesContext;

constexpr ControlID kContentPane{kPDESignature, 1};
constexpr ControlID kList{kPDESignature, 1000};

constexpr DataBrowserPropertyID kPagesColumn = 'PAGE';
constexpr DataBrowserPropertyID kTypeColumn = 'TYPE';
constexpr DataBrowserPropertyID kAttributesColumn = 'ATTR';

// The item is the page's address itself, so the result is good only while that page exists.
// Nothing here can tell a stale item from a live one.
SpecialPage* PageOf(DataBrowserItemID item)
{
    return reinterpret_cast<SpecialPage*>(item);
}

// The pointers come from the rows, not from context.pages. Call it while the rows still match the
// pages, that is before a change or after UpdateSpecialPagesSummary.
std::vector<SpecialPage*> SelectedPages(const Context& context)
{
    std::vector<SpecialPage*> pages;
    for (const DataBrowserItemID item : GetDataBrowserSelectedItems(context.list))
        pages.push_back(PageOf(item));
    return pages;
}

// Points into the context, so it holds until ReadTicket next replaces the job's stock. NULL when
// the ticket has none.
Stock* JobStock(Context& context)
{
    return context.jobStock ? &*context.jobStock : nullptr;
}

std::string PagesText(const Context& context, const SpecialPage& page)
{
    if (dynamic_cast<const Cover*>(&page)) {
        // A cover is told to be front or back by its address, so the page passed in must be the
        // context's own object and not a copy.
        const bool isFront = &page == context.pages.frontCover.get();
        return Localized(context.bundle, isFront ? "SpecialPageSummaryFront" : "SpecialPageSummaryBack");
    }
    if (const auto* range = dynamic_cast<const ExceptionPage*>(&page))
        return PageRangeText(range->startPage(), range->endPage());
    // What is left is an insert. Start page 0 means in front of the job and gets words of its own,
    // while 12 reads simply "12".
    if (page.startPage() == kBeforeFirstPage)
        return Localized(context.bundle, "SpecialPageSummaryBefore1");
    return Format("%d", page.startPage());
}

const char* TypeKey(const SpecialPage& page)
{
    if (dynamic_cast<const Cover*>(&page))
        return "SpecialPageSummaryCover";
    return dynamic_cast<const Insert*>(&page) ? "SpecialPageSummaryInsert" : "SpecialPageSummaryException";
}

// Texts are made anew whenever the list asks, straight from the page, so there is no copy of them
// to keep up to date. A property other than the three columns is answered with the error that
// tells the Data Browser it is not handled here.
OSStatus SpecialPagesListItemDataCallback(const Context& context, const SpecialPage& page,
                                          DataBrowserPropertyID property, DataBrowserCell& cell)
{
    switch (property) {
    case kPagesColumn:
        cell.text = PagesText(context, page);
        return noErr;
    case kTypeColumn:
        cell.text = Localized(context.bundle, TypeKey(page));
        return noErr;
    case kAttributesColumn:
        cell.text = CopySpecialPageSummary(page, context.bundle);
        return noErr;
    default:
        return errDataBrowserPropertyNotSupported;
    }
}

void RunCoversDialog(Context& context, DialogMode mode)
{
    SInt16 item;
    // The addresses of the two owning pointers are passed, because the dialog may create or remove
    // a cover as well as edit one. It refuses a null item, so one is passed although the answer is
    // not used: after Cancel the pages are simply unchanged.
    RunModalCoversDialog(context.bundle, mode, JobStock(context), context.settings(), &context.pages.frontCover,
                         &context.pages.backCover, &item);
}

// Without a page, these two add.
void RunInsertsDialog(Context& context, const Insert* insert)
{
    SInt16 item;
    RunModalInsertsDialog(context.bundle, insert ? kDialogModeEdit : kDialogModeAdd, JobStock(context),
                          context.pages.inserts.get(), insert, &item);
}

void RunExceptionsDialog(Context& context, const ExceptionPage* page)
{
    SInt16 item;
    RunModalExceptionsDialog(context.bundle, page ? kDialogModeEdit : kDialogModeAdd, JobStock(context),
                             context.settings(), context.pages.exceptions.get(), page, &item);
}

// Needs a selected page, since front() of an empty vector is undefined; the Edit button is enabled
// for exactly one. A page that is neither insert nor exception is a cover, and the covers dialog
// takes both covers, so it need not be told which was selected.
void EditSelected(Context& context)
{
    const SpecialPage* page = SelectedPages(context).front();
    if (const auto* insert = dynamic_cast<const Insert*>(page))
        RunInsertsDialog(context, insert);
    else if (const auto* range = dynamic_cast<const ExceptionPage*>(page))
        RunExceptionsDialog(context, range);
    else
        RunCoversDialog(context, kDialogModeEdit);
}

bool ConfirmsDeletion(const Context& context, const char* messageKey)
{
    // Yes is the alternate button, so any other answer keeps the pages.
    const auto text = [&](const char* key) { return Localized(context.bundle, key); };
    return CFUserNotificationDisplayAlert(AlertLevel::Caution, text("Delete Special Pages Title"), text(messageKey),
                                          text("No Command"), text("Yes Command")) == AlertResponse::Alternate;
}

// The undo state is saved before the question, so that after No, Undo has nothing left to undo.
void DeleteSelected(Context& context)
{
    SaveUndoState();
    if (!ConfirmsDeletion(context, "Delete Selected Special Pages"))
        return;
    // The selection is copied to a vector before the first removal. From then until the list is
    // rebuilt, rows still carry the addresses of removed pages, so nothing in between may look a
    // row up.
    for (const SpecialPage* page : SelectedPages(context))
        context.pages.remove(page);
}

void DeleteAll(Context& context)
{
    SaveUndoState();
    if (!ConfirmsDeletion(context, "Delete All Special Pages"))
        return;
    context.pages = {};
}

void PerformUndo(Context& context)
{
    // Taking the saved pages empties undoPages, which disables the Undo button: there is no redo.
    // The optional must hold a value, which the button's condition ensures. The pages put back are
    // clones with addresses of their own, so a selection made before does not match them.
    context.pages = *std::exchange(context.undoPages, std::nullopt);
}

// The move is applied to the selected pages one after another, while the buttons are judged by the
// last one alone. So promote and demote can be handed pages that canPromote and canDemote were not
// asked about.
void MoveSelected(Context& context, void (InsertList::*move)(const SpecialPage*))
{
    SaveUndoState();
    for (const SpecialPage* page : SelectedPages(context))
        (*context.pages.inserts.*move)(page);
}

// What the buttons go by.
struct PanelState {
    // Must stay declared before selected, whose initializer reads it. The selection is fetched
    // once here and shared by the conditions of all the buttons.
    const Context& context;
    std::vector<SpecialPage*> selected = SelectedPages(context);

    // A sheet holds several pages then, so there is no place for an insert or an exception.
    bool pagesShareSheets() const
    {
        // The ticket is asked each time, because another panel can change the layout. A missing
        // key counts as off.
        const Ticket ticket = context.settings();
        return ticket.boolean(kPMLayoutNUpKey).value_or(false) || ticket.boolean(kBookletLayoutKey).value_or(false);
    }
    // NULL without a selection, and it is passed on as it is, so canPromote and canDemote have to
    // take NULL.
    const SpecialPage* lastSelected() const { return selected.empty() ? nullptr : selected.back(); }
};

// One row holds all that a button needs: its control ID, icon, condition and action. The lambdas
// capture nothing, which lets them be plain function pointers in a constant table; whatever they
// need must come through their parameter. Setup and the enabling of buttons both loop over this
// table, so a new row takes part in both.
constexpr struct {
    SInt32 id;
    const char* icon;
    bool (*isPossible)(const PanelState&);
    void (*perform)(Context&);
} kButtons[] = {
    {100, "ButtonGraphic_AddCovers.icns", [](const PanelState&) { return true; },
     [](Context& context) { RunCoversDialog(context, kDialogModeAdd); }},
    {200, "ButtonGraphic_AddInserts.icns", [](const PanelState& now) { return !now.pagesShareSheets(); },
     [](Context& context) { RunInsertsDialog(context, nullptr); }},
    {300, "ButtonGraphic_AddExceptions.icns", [](const PanelState& now) { return !now.pagesShareSheets(); },
     [](Context& context) { RunExceptionsDialog(context, nullptr); }},
    {1200, "ButtonGraphic_Edit.icns", [](const PanelState& now) { return now.selected.size() == 1; }, EditSelected},
    {1300, "ButtonGraphic_Delete.icns", [](const PanelState& now) { return !now.selected.empty(); }, DeleteSelected},
    {1400, "ButtonGraphic_DeleteAll.icns", [](const PanelState& now) { return !now.context.pages.isEmpty(); },
     DeleteAll},
    {1500, "ButtonGraphic_Undo.icns", [](const PanelState& now) { return now.context.undoPages.has_value(); },
     PerformUndo},
    {1600, "ButtonGraphic_Move_Up.icns",
     [](const PanelState& now) { return now.context.pages.inserts->canPromote(now.lastSelected()); },
     [](Context& context) { MoveSelected(context, &InsertList::promote); }},
    {1700, "ButtonGraphic_Move_Down.icns",
     [](const PanelState& now) { return now.context.pages.inserts->canDemote(now.lastSelected()); },
     [](Context& context) { MoveSelected(context, &InsertList::demote); }},
};

void UpdateSpecialPagesCommandButtons(const Context& context)
{
    const PanelState now{context};
    for (const auto& button : kButtons) {
        // An add button's label has the next ID.
        SetControlsEnabled(
            {context.control({kPDESignature, button.id}), context.control({kPDESignature, button.id + 1})},
            button.isPossible(now));
    }
}

// After every change, before the list can be drawn again: until then its rows may name pages that are gone.
void UpdateSpecialPagesSummary(const Context& context)
{
    // A ticket can be read before the panel has been built. The pages are then just kept, and
    // InitializeSpecialPages fills the list later.
    ControlRef list = context.list;
    if (!list)
        return;

    // Fetched before the rows go, as the selection goes with them. The items are only compared as
    // numbers here, never followed, so it does no harm that some may name deleted pages. A page
    // that kept its address is selected again.
    const auto selected = GetDataBrowserSelectedItems(list);
    std::vector<DataBrowserItemID> items;
    for (const SpecialPage* page : context.pages.inJobOrder())
        items.push_back(reinterpret_cast<DataBrowserItemID>(page));
    RemoveAllDataBrowserItems(list);
    AddDataBrowserItems(list, items);
    SetDataBrowserSelectedItems(list, selected);
    // Comes last because the buttons' conditions read the selection that was just restored.
    UpdateSpecialPagesCommandButtons(context);
}

void ConfigureSpecialPagesListAndInstallCallbacks(const Context& context)
{
    // Both callbacks hold the context by reference, so they must not be called after it is gone.
    // Its destructor replaces them with empty ones for that reason.
    SetDataBrowserCallbacks(
        context.list,
        {.itemData =
             [&](DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserCell& cell) {
                 return SpecialPagesListItemDataCallback(context, *PageOf(item), property, cell);
             },
         .itemNotification = [&](DataBrowserItemID,
                                 DataBrowserNotification) { UpdateSpecialPagesCommandButtons(context); }});
}

// Loads the view, then connects the buttons, then the list. If loading fails, context.list stays
// null and later calls of UpdateSpecialPagesSummary do nothing.
OSStatus InitializeSpecialPages(Context& context)
{
    const OSStatus status =
        LoadViewCentered(context.bundle, "SpecialPages", "SpecialPages", kContentPane, context.pane);
    if (status != noErr) {
        // Not on standard output, which may carry the ticket.
        std::fputs(status == kIBCarbonRuntimeCantFindNibFile  ? "!! Failed to load nib from bundle.\n"
                   : status == kIBCarbonRuntimeCantFindObject ? "!! Failed to create window from nib.\n"
                                                              : "!! Failed to get user pane control reference.\n",
                   stderr);
        return status;
    }

    for (const auto& button : kButtons) {
        ControlRef control = context.control({kPDESignature, button.id});
        SetControlImage(control, ImageImportManager::iconForFilename(button.icon));
        // The action is copied into the handler and the context is held by reference. Clearing
        // ticketPages makes the next comparison with the ticket fail, so a changed set of pages is
        // written by the next WriteTicket. The rebuild of the list has to follow the action
        // directly, since the action may have deleted pages that rows still name.
        context.handlers.onHit(control, [&context, perform = button.perform] {
            // Every change of the pages comes through here; a dialog ended with Cancel counts too.
            context.ticketPages.reset();
            perform(context);
            UpdateSpecialPagesSummary(context);
        });
    }
    context.list = context.control(kList);
    // The callbacks go in before the rows, so that the list can get its texts as soon as it has
    // items.
    ConfigureSpecialPagesListAndInstallCallbacks(context);
    UpdateSpecialPagesSummary(context);
    return noErr;
}

// A large job's list is built again only where another panel or the import has replaced it in the ticket.
OSStatus ReadTicket(Context& context, const Ticket& ticket)
{
    // Done before the early return below, as the job's stock can change while the special pages
    // stay the same. The reset makes sure that a ticket without a stock does not leave the former
    // one behind.
    context.jobStock.reset();
    if (const DictionaryView stock = ticket.dictionary(kJobLevelStockKey))
        context.jobStock.emplace(stock);

    SpecialPagesInTicket held(ticket);
    // An empty ticketPages never equals a value, so unnoted pages are read again. When equal, the
    // page objects stay, and with them the rows and the selection. The buttons are still updated,
    // because the layout settings they depend on may differ.
    if (context.ticketPages == held) {
        UpdateSpecialPagesCommandButtons(context);
        return noErr;
    }
    context.pages = SpecialPages::FromTicket(ticket);
    context.ticketPages = std::move(held);
    // These pages came from the ticket and not from this panel, so the next WriteTicket stores
    // them once even if nothing is edited.
    context.wroteTicketPages = false;
    UpdateSpecialPagesSummary(context);
    return noErr;
}

// What was read from elsewhere is written once, in the form that this panel reads it.
OSStatus WriteTicket(Context& context, const Ticket& ticket)
{
    // Writing is skipped only if both hold: the panel wrote these pages itself, and the ticket
    // still has exactly what it wrote.
    if (!context.wroteTicketPages || context.ticketPages != SpecialPagesInTicket(ticket)) {
        context.pages.writeTo(ticket);
        // Taken from the ticket after writing, so that later comparisons are with what it really
        // holds. The note is kept only if reading would give the same pages back. Otherwise it is
        // dropped, and the next read and the next write both do their full work.
        SpecialPagesInTicket written(ticket);
        context.wroteTicketPages = context.pages.readsBackAsWritten(written.isBooklet.value_or(false));
        context.ticketPages = context.wroteTicketPages ? std::optional(std::move(written)) : std::nullopt;
    }
    UpdateSpecialPagesCommandButtons(context);
    return noErr;
}

constexpr PanelDefinition<Context> kPanel{.titleKey = "SpecialPagesTitle",
                                          .readTicket = ReadTicket,
                                          .writeTicket = WriteTicket,
                                          .build = InitializeSpecialPages};

}  // namespace

// The panel's definition is passed as a template argument, so kPanel has to remain a constant with
// static storage.
BUNDLE_EXPORT OSStatus GetSpecialPagesPanelInterface(PanelInterface** out)
{
    return GetPanelInterface<Context, kPanel>(out);
}
