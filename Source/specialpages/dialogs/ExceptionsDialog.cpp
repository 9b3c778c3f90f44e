/*
 * Runs the dialog that adds exception pages or edits one. The settings live in a working copy of a
 * page, while the page ranges stay as text in their field until OK. Commands change the copy, and
 * ShowSettings then carries it to the controls. OK turns the text into one page for each range,
 * and the list is changed only when that succeeds.
 */
#include "panels/imageshift/ImageShiftDialog.h"
#include "paperoutput/Sides.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/Images.h"
#include "specialpages/dialogs/DialogParts.h"
#include "specialpages/dialogs/SpecialPageDialogs.h"

namespace {

constexpr ControlID kTabs{kPDESignature, 5000};
constexpr ControlID kPaperOutputPane{kPDESignature, 5001};
constexpr ControlID kImageOptionsPane{kPDESignature, 5002};
constexpr ControlID kPagesField{kPDESignature, 5100};
constexpr ControlID kPlexPopup{kPDESignature, 5130};
constexpr ControlID kPlexPicture{kPDESignature, 5131};
constexpr ControlID kImageShiftSummary{kPDESignature, 5150};
constexpr StockControls::IDs kStockControls{{kPDESignature, 5110}, {kPDESignature, 5112}, {kPDESignature, 5111}};
// Has no button ID, so the job's stock is shown but cannot be edited.
constexpr StockControls::IDs kJobStockControls{{kPDESignature, 5120}, {kPDESignature, 5121}};

constexpr FourCharCode kCommandPlex = 'Eplx';
constexpr FourCharCode kCommandImageShift = 'Qisc';
constexpr FourCharCode kCommandTab = 'Etab';

struct _ExceptionsEventHandlerData {
    ModalDialog& dialog;
    DialogMode mode;
    ExceptionPage page;  // the working copy; its range is in the pages field

    // Must stay the last member: its initializer uses the three above and keeps a pointer obtained
    // from page. For the same reason the working copy must not be replaced by another object while
    // the dialog runs.
    StockControls stock{dialog, kStockControls, mode, kJobContextExceptions, page.stock()};
};

const char* PlexPicture(SInt32 plex)
{
    // A plex without a picture in the table, such as an unset one, gets the printer default's
    // picture.
    const char* picture = KeywordForValue(kDuplexPictures, plex);
    return picture ? picture : "2SidedPrinting_PrnDef.gif";
}

void ShowTab(ModalDialog& dialog)
{
    // In the order of the tabs, whose values start at 1.
    const ControlRef panes[] = {dialog.control(kPaperOutputPane), dialog.control(kImageOptionsPane)};
    UpdateTabControl(dialog.control(kTabs), panes);
    dialog.setHelpPage(dialog.value(kTabs) == 1 ? "special_pages/tab_add_exceptions_paper_output_d.htm"
                                                : "special_pages/tab_add_exceptions_image_options_d.htm");
}

// Carries the working copy to the controls and leaves the pages field alone, so text typed there
// survives other commands. The plex picture is just invalidated, because its draw handler reads
// the copy.
void ShowSettings(_ExceptionsEventHandlerData& data)
{
    ModalDialog& dialog = data.dialog;
    data.stock.show(data.page.stock());
    SetPopupButtonToTicketValue(dialog.control(kPlexPopup), data.page.plex());
    InvalidateControl(dialog.control(kPlexPicture));
    UpdateImageShiftSummary(dialog.bundle(), dialog.control(kImageShiftSummary), *data.page.imageShift(),
                            kJobContextExceptions);
}

void DefaultExceptions(_ExceptionsEventHandlerData& data)
{
    DefaultStock(data.page.stock(), kJobContextExceptions);
    data.page.setPlex(kUnset);
    // Unsets the option alone; the other values of the image shift stay.
    data.page.imageShift()->option = kUnset;
    SetControlText(data.dialog.control(kPagesField), "");
    // The field was emptied by code and not by typing, so OK is switched off here as well.
    data.dialog.enableOK(false);
    ShowSettings(data);
}

// The handlers keep references to data and ticket after this returns, so both must last until the
// dialog has run.
void InstallCommands(_ExceptionsEventHandlerData& data, const Ticket& ticket)
{
    data.dialog.onCommand(kCommandTab, [&] { ShowTab(data.dialog); });
    data.dialog.onCommand(kCommandDefaults, [&] { DefaultExceptions(data); });
    data.dialog.onCommand(kCommandPlex, [&] {
        data.page.setPlex(GetPopupButtonTicketValue(data.dialog.control(kPlexPopup)));
        ShowSettings(data);
    });
    data.dialog.onCommand(kCommandImageShift, [&] {
        SInt16 item;
        // The size and plex come from the working copy, so choices made in this dialog but not yet
        // stored already count.
        RunModalImageShiftDialog(data.dialog.bundle(), kJobContextExceptions, ticket, data.page.imageShift(),
                                 data.page.stock()->size(), data.page.plex(), &item);
        ShowSettings(data);
    });
}

// One for each range.
OSStatus MakeExceptionPages(const _ExceptionsEventHandlerData& data, std::vector<ExceptionPage>* pages)
{
    std::vector<PageRange> ranges;
    const std::string text = GetControlText(data.dialog.control(kPagesField));
    if (const OSStatus status = CreatePageRangesBySeparatingString(text, true, &ranges))
        return status;
    // Page 0 is meaningful for inserts alone. One such range refuses the whole text, and it does
    // so before a page is appended, so after an error pages is still empty for the next try.
    if (std::ranges::any_of(ranges, [](const PageRange& range) { return range.first < 1; }))
        return kInvalidPageNumbersErr;

    for (const PageRange& range : ranges) {
        // Starts as a copy of the working page, then gets its own range. The text "3-5, 9" makes
        // two pages with the same settings, one from 3 to 5 and one for 9.
        ExceptionPage& page = pages->emplace_back(data.page);
        page.setStartPage(range.first);
        page.setEndPage(range.last());
    }
    return noErr;
}

}  // namespace

OSStatus RunModalExceptionsDialog(CFBundleRef bundle, DialogMode mode, Stock* jobStock, const Ticket& ticket,
                                  ExceptionPageList* list, const ExceptionPage* page, SInt16* item)
{
    const bool edits = mode == kDialogModeEdit;
    // Editing needs a page to start from; when adding, page is ignored.
    if (!bundle || !list || !item || (edits && !page))
        return paramErr;

    ModalDialog dialog(bundle, kSpecialPagesInterfaceFile, "Production Exceptions");
    if (!dialog)
        return dialog.status();

    dialog.setTitle(edits ? "Edit Exceptions Title" : "Add Exceptions Title");
    const StockControls jobSettings(dialog, kJobStockControls, mode, kJobContextJob, jobStock);
    // Edits a copy, so Cancel leaves the page in the list as it was.
    _ExceptionsEventHandlerData data{dialog, mode, edits ? *page : ExceptionPage()};
    SetUpPagesField(dialog, kPagesField);
    SetupTextViewControl(dialog.control(kImageShiftSummary), kSummaryFontSize);
    PopulatePopupButtonFromMap(bundle, dialog.control(kPlexPopup), PlexMap, kJobContextExceptions, kCommandPlex);
    dialog.handlers().install(dialog.control(kPlexPicture), {kEventControlDraw},
                              PictureHandler([&] { return PictureLayers{PlexPicture(data.page.plex())}; }));
    ShowTab(dialog);

    if (edits) {
        SetControlText(dialog.control(kPagesField), PageRangeText(page->startPage(), page->endPage()));
        ShowSettings(data);
    } else {
        // Also does the first filling of the controls, so a new exception opens just as the
        // Defaults command leaves it.
        DefaultExceptions(data);
    }

    std::vector<ExceptionPage> pages;
    InstallCommands(data, ticket);
    // The text is parsed while the dialog is still open, so a bad range raises the alert and can
    // be corrected. By the time run returns with OK, pages is filled.
    dialog.onOK([&] { return AcceptsPages(bundle, MakeExceptionPages(data, &pages)); });

    *item = dialog.run();
    // If an edited page's text now names several ranges, all the resulting pages take its place.
    if (*item == kDialogOK)
        StorePages(*list, edits ? page : nullptr, pages);
    return noErr;
}
