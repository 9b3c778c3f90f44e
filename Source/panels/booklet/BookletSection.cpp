// Booklet layout, and how it bears on the sides, the paper size, the finishing and the covers.
#include "panels/booklet/BookletWatermarkContext.h"
#include "paperoutput/Sides.h"
#include "paperoutput/booklet/BookletDialogs.h"
#include "services/ppd/PPD.h"
#include "services/ui/Images.h"
#include "specialpages/SpecialPagesConfigured.h"
#include "specialpages/model/SpecialPage.h"

namespace {

using Context = _BookletWatermarkContext;

constexpr ControlID kLayoutPopup{kPDESignature, 6002};
constexpr ControlID kBordersPopup{kPDESignature, 6003};
constexpr ControlID kBookletImage{kPDESignature, 6004};
constexpr ControlID kOptionsButton{kPDESignature, 6005};

constexpr _SettingMap EnabledDisabledMap[] = {{"Enabled", kBookletLayoutOn}, {"Disabled", kBookletLayoutOff}};
constexpr _SettingMap PageBordersMap[] = {{"No Page Borders", kBookletOutlinesOff},
                                          {"Draw Page Borders", kBookletOutlinesOn}};

// Brings the controls in line with the context and is called after each change to it. The picture
// is only marked for redrawing; its draw handler reads the booklet settings when it runs.
void ShowBooklet(const Context& context)
{
    SetPopupButtonToTicketValue(context.control(kLayoutPopup), context.booklet.bookletLayout);
    SetPopupButtonToTicketValue(context.control(kBordersPopup), context.booklet.bookletOutlines);
    SetControlEnabled(context.control(kLayoutPopup), context.allowsBookletLayout);
    SetControlEnabled(context.control(kBordersPopup), context.booklet.isLaidOut());
    InvalidateControl(context.control(kBookletImage));
}

void WriteSidesOfBooklet(Context& context, const Ticket& ticket)
{
    // Records the new state and yields the one before, so that the code below can tell a layout
    // just switched on from one that was on already.
    const bool wasLaidOut = std::exchange(context.ticketHasBookletLayout, context.booklet.isLaidOut());
    if (!context.booklet.isLaidOut()) {
        // Once the layout is off, the sides remembered when it was switched on go back into the
        // ticket. With none remembered, the ticket's sides stay as they are.
        if (const auto sides = TakeSidesBeforeBooklet())
            WriteSides(ticket, *sides);
        return;
    }
    // Only the step from off to on remembers the sides. On a later write the ticket already holds
    // the short edge set below, and remembering that would lose the user's own choice.
    if (!wasLaidOut) {
        SInt32 sides = kPPDUnknownChoice;
        PPDGetTicketValueForChoiceOrDefault(PPDGetCurrent(), ticket.ref(), kDuplexOption, &sides);
        // The finishing key is asked only if the PPD option gives no known choice. If neither
        // does, nothing is remembered.
        if (sides == kPPDUnknownChoice)
            sides = ticket.integer(kFinishingDuplexKey).value_or(kPPDUnknownChoice);
        if (sides != kPPDUnknownChoice)
            RememberSidesBeforeBooklet(sides);
    }
    WriteSides(ticket, kDuplexShortEdge);
}

// Keeps the general finishing option in step with the booklet's fold. A booklet fold forces the
// booklet option; without one, only that option is reset to the printer's default, and other
// finishing stays.
void WriteFinishing(const Context& context, const Ticket& ticket)
{
    SInt32 options = ticket.integer(kFinishingOptionsKey).value_or(kFinishingPrinterDefault);
    if (IsBookletFinishing(context.booklet.bookletFinishing))
        options = kFinishingBooklet;
    else if (options == kFinishingBooklet)
        options = kFinishingPrinterDefault;
    ticket.set(kFinishingFoldKey, context.booklet.bookletFinishing);
    ticket.set(kFinishingOptionsKey, options);
}

// One sheet makes both covers of a booklet.
void DropTwinBackCover(const Ticket& ticket)
{
    const DictionaryView front = ticket.dictionary(kFrontCoverKey);
    const DictionaryView back = ticket.dictionary(kBackCoverKey);
    // A back cover that differs from the front is kept.
    if (front && back && Cover(front) == Cover(back))
        ticket.remove(kBackCoverKey);
}

}  // namespace

void BuildBookletSection(Context& context)
{
    ControlRef layout = context.control(kLayoutPopup);
    ControlRef borders = context.control(kBordersPopup);
    PopulatePopupButtonFromMap(context.bundle, layout, EnabledDisabledMap);
    PopulatePopupButtonFromMap(context.bundle, borders, PageBordersMap);

    // The handlers run long after this function has returned. They copy the control references,
    // which are locals here, and refer to the context, which must outlive them.
    context.handlers.onHit(layout, [&context, layout] {
        context.booklet.bookletLayout = GetPopupButtonTicketValue(layout);
        // Stored at once, while the sides, finishing and covers wait for WriteBookletKeys.
        context.settings().set(kBookletLayoutKey, context.booklet.isLaidOut());
        ShowBooklet(context);
    });
    context.handlers.onHit(borders, [&context, borders] {
        context.booklet.bookletOutlines = GetPopupButtonTicketValue(borders);
        ShowBooklet(context);
    });
    context.handlers.onHit(context.control(kOptionsButton), [&] {
        // The dialog edits the panel's own settings, so the controls are refreshed however it
        // ends.
        RunModalBookletOptionsDialog(&context.booklet);
        ShowBooklet(context);
    });
    context.handlers.install(context.control(kBookletImage), {kEventControlDraw},
                             PictureHandler([&] { return PictureLayers{BookletPicture(context.booklet)}; }));
    ShowBooklet(context);
}

void ReadBookletKeys(Context& context, const Ticket& ticket)
{
    // An imported job leaves the fold unset, which Paper/Output reads as none as well.
    context.booklet.bookletFinishing =
        ValueOr(ticket.integer(kFinishingFoldKey).value_or(kUnset), kFoldNoBookletFinishing);
    ReadBookletLayout(ticket, &context.booklet);
    // Taken from the ticket, so that the first write of a job already laid out as a booklet does
    // not remember its short edge as the user's choice.
    context.ticketHasBookletLayout = context.booklet.isLaidOut();
    // Sides remembered for an earlier booklet must not be restored into a job that has none.
    if (!context.booklet.isLaidOut())
        ForgetSidesBeforeBooklet();

    // While the layout is on, the front cover alone stands for both.
    const bool lacksBackCover =
        ticket.dictionary(kFrontCoverKey) && !ticket.dictionary(kBackCoverKey) && !context.booklet.isLaidOut();
    // Inserts, exceptions or a front cover without a back one rule the layout out, and ShowBooklet
    // then disables its popup.
    context.allowsBookletLayout = !HasInsertsOrExceptions(ticket) && !lacksBackCover;
    ShowBooklet(context);
}

void WriteBookletKeys(Context& context, const Ticket& ticket)
{
    // Paper/Output edits the same keys, so each of the two writes them only while it is the panel on screen.
    if (!IsControlActive(context.control(kBookletImage)))
        return;

    // This key, the sides and the finishing are written whether the layout is on or off, since
    // switching it off has to undo what it set.
    ticket.set(kBookletLayoutKey, context.booklet.isLaidOut());
    WriteSidesOfBooklet(context, ticket);
    WriteFinishing(context, ticket);
    if (context.booklet.isLaidOut()) {
        WriteBookletLayout(ticket, context.booklet);
        DropTwinBackCover(ticket);
    } else {
        // With the layout off, a paper size forced by the booklet is given up as well.
        ReleaseForcedSize(ticket);
    }
}
