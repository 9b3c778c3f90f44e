/*
 * Runs the modal dialog that turns a position, a pages text, a quantity and a stock into one or
 * more inserts. One data object, shared by the command handlers, holds the controls and a working
 * copy of the insert. Both the pop-up's command and the Defaults command end in FollowOption,
 * which makes the other controls fit the chosen option. On OK the text is split into single pages
 * and an Insert is built for each; the list is changed only after the dialog has closed.
 */
#include "services/ui/Images.h"
#include "services/ui/SpinField.h"
#include "specialpages/dialogs/DialogParts.h"
#include "specialpages/dialogs/SpecialPageDialogs.h"

namespace {

constexpr ControlID kOptionPopup{kPDESignature, 4100};
constexpr ControlID kOptionPicture{kPDESignature, 4101};
constexpr ControlID kQuantityArrows{kPDESignature, 4111};
constexpr ControlID kPagesField{kPDESignature, 4120};
constexpr ControlID kPagesLabel{kPDESignature, 4121};
constexpr ControlID kPagesInstructions{kPDESignature, 4122};
constexpr StockControls::IDs kStockControls{{kPDESignature, 4130}, {kPDESignature, 4136}, {kPDESignature, 4135}};
constexpr StockControls::IDs kJobStockControls{{kPDESignature, 4140}, {kPDESignature, 4141}};

constexpr FourCharCode kCommandInsertOption = 'Iopt';

enum InsertOption : SInt32 { kAfterPages = 1, kBeforePage1 };

constexpr _SettingMap InsertOptionMap[] = {{"After Page", kAfterPages}, {"SpecialPageSummaryBefore1", kBeforePage1}};

struct _InsertsEventHandlerData {
    ModalDialog& dialog;
    DialogMode mode;
    Insert insert;  // the working copy, of which only the stock is kept up to date

    // Members are initialised in the order of their declaration, and this one reads `dialog`,
    // `mode` and `insert`, so those three must stay above it. It is given the stock of the working
    // copy, not that of the caller's insert.
    StockControls stock{dialog, kStockControls, mode, kJobContextInserts, insert.stock()};
    SpinField quantity{dialog.control(kQuantityArrows)};
    ControlRef optionPopup = dialog.control(kOptionPopup);
    ControlRef pagesField = dialog.control(kPagesField);

    bool goesBeforePage1() const { return GetPopupButtonTicketValue(optionPopup) == kBeforePage1; }
};

// Reads the pop-up and the pages text, so both must be set before the call. Choosing the position
// before page 1 empties the field, and going back to "After Page" does not restore what was typed:
// OK is then disabled because the text is empty.
void FollowOption(_InsertsEventHandlerData& data)
{
    if (data.goesBeforePage1())
        SetControlText(data.pagesField, "");
    data.dialog.setEnabled({kPagesField, kPagesLabel, kPagesInstructions}, !data.goesBeforePage1());
    data.dialog.enableOK(data.goesBeforePage1() || !GetControlText(data.pagesField).empty());
    // The picture handler looks up the option when it draws, so the new picture appears only after
    // a redraw.
    InvalidateControl(data.dialog.control(kOptionPicture));
}

void ShowValues(_InsertsEventHandlerData& data, InsertOption option, std::string_view pages, SInt32 quantity)
{
    SetPopupButtonToTicketValue(data.optionPopup, option);
    SetControlText(data.pagesField, pages);
    data.quantity.setValue(quantity);
    FollowOption(data);
}

void DefaultInserts(_InsertsEventHandlerData& data)
{
    DefaultStock(data.insert.stock(), kJobContextInserts);
    data.stock.show(data.insert.stock());
    ShowValues(data, kAfterPages, "", 1);
}

// One for each page.
OSStatus MakeInserts(const _InsertsEventHandlerData& data, std::vector<Insert>* inserts)
{
    // The position before page 1 needs no text, so this one record stands unless parsing replaces
    // it. "1, 4-6" gives four inserts, after pages 1, 4, 5 and 6, each with the full quantity. An
    // error returns before anything is appended to `inserts`.
    std::vector<PageRange> pages = {{kBeforeFirstPage, 1}};
    if (!data.goesBeforePage1()) {
        if (const OSStatus status = CreatePageRangesBySeparatingString(GetControlText(data.pagesField), false, &pages))
            return status;
    }
    for (const PageRange& page : pages) {
        Insert& insert = inserts->emplace_back();
        insert.setStartPage(page.first);
        insert.setQuantity(data.quantity.value());
        *insert.stock() = *data.insert.stock();
    }
    return noErr;
}

}  // namespace

OSStatus RunModalInsertsDialog(CFBundleRef bundle, DialogMode mode, Stock* jobStock, InsertList* list,
                               const Insert* insert, SInt16* item)
{
    const bool edits = mode == kDialogModeEdit;
    if (!bundle || !list || !item || (edits && !insert))
        return paramErr;

    ModalDialog dialog(bundle, kSpecialPagesInterfaceFile, "Inserts");
    if (!dialog)
        return dialog.status();

    dialog.setTitle(edits ? "InsertsDialogTitleEdit" : "InsertsDialogTitleAdd");
    dialog.setHelpPage("special_pages/db_add_inserts_d.html");
    const StockControls jobSettings(dialog, kJobStockControls, mode, kJobContextJob, jobStock);
    _InsertsEventHandlerData data{dialog, mode, edits ? *insert : Insert()};
    SetUpPagesField(dialog, kPagesField);
    // The pop-up needs its items before ShowValues can select one.
    PopulatePopupButtonFromMap(bundle, data.optionPopup, InsertOptionMap, kJobContextInserts, kCommandInsertOption);
    dialog.handlers().install(dialog.control(kOptionPicture), {kEventControlDraw}, PictureHandler([&] {
                                  return PictureLayers{data.goesBeforePage1()
                                                           ? "SpclPgs_InsertsOptions-BeforePage1.gif"
                                                           : "SpclPgs_InsertsOptions-AfterPage(s).gif"};
                              }));

    if (edits) {
        // For an insert before page 1 the formatted number does not stay in the field, since
        // FollowOption empties it at the end of ShowValues.
        ShowValues(data, insert->startPage() == kBeforeFirstPage ? kBeforePage1 : kAfterPages,
                   Format("%d", insert->startPage()), insert->quantity());
    } else {
        DefaultInserts(data);
    }

    std::vector<Insert> inserts;
    dialog.onCommand(kCommandInsertOption, [&] { FollowOption(data); });
    dialog.onCommand(kCommandDefaults, [&] { DefaultInserts(data); });
    dialog.onOK([&] { return AcceptsPages(bundle, MakeInserts(data, &inserts)); });

    *item = dialog.run();
    // Leaving the dialog without OK also returns noErr; the caller tells the two apart by `*item`.
    if (*item == kDialogOK)
        StorePages(*list, edits ? insert : nullptr, inserts);
    return noErr;
}
