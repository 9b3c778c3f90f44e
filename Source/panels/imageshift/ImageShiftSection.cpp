#include "panels/imageshift/ImageShiftSection.h"

#include "panels/imageshift/ImageShiftDialog.h"
#include "services/ui/ControlUtilities.h"
#include "stock/Stock.h"

namespace {

void ShowSummary(const PanelContext& panel, const _ImageShiftContext& section)
{
    UpdateImageShiftSummary(panel.bundle, section.summaryView, section.options, kJobContextJob);
}

void RunSetup(const PanelContext& panel, _ImageShiftContext& section)
{
    _IS_Options& options = section.options;
    SInt16 item = kDialogCancel;
    RunModalImageShiftDialog(panel.bundle, kJobContextJob, panel.settings(), &options, options.stockSize, options.plex,
                             &item);
    if (item == kDialogOK)
        ShowSummary(panel, section);
}

}  // namespace

void ImageShiftOpen(PanelContext& panel, _ImageShiftContext& section, ControlRef summaryView, ControlRef setupButton)
{
    section.summaryView = summaryView;
    SetupTextViewControl(summaryView, kSummaryFontSize);
    ShowSummary(panel, section);
    panel.handlers.onHit(setupButton, [&] { RunSetup(panel, section); });
}

void ImageShiftSync(const PanelContext& panel, _ImageShiftContext& section, bool reinitialize, const Ticket& ticket)
{
    _IS_Options& options = section.options;
    if (!reinitialize) {
        ticket.as(kShellClient).set(kImageShiftOptionsJobKey, ImageShiftCreateTicketFromOptions(options));
        return;
    }

    ImageShiftSetOptionsFromTicket(&options, ticket.dictionary(kImageShiftOptionsJobKey));
    if (const DictionaryView stock = ticket.dictionary(kJobLevelStockKey))
        options.stockSize = Stock(stock).size();
    options.plex = ticket.integer(kFinishingDuplexKey).value_or(options.plex);
    ShowSummary(panel, section);
}
