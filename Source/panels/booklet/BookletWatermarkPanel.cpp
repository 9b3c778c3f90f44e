/*
 * Puts the booklet, watermark and background form settings into one print panel by passing each
 * phase on to the functions of the three sections. Initialize loads the stored watermark names and
 * measures the page, and from then on the sections share their state through one Context. Build
 * fills the pane, while ReadTicket and WriteTicket move the sections' values from and to the
 * ticket. The exported function hands kPanel's callbacks to GetPanelInterface.
 */
#include "panels/booklet/BookletWatermarkContext.h"
#include "services/ui/InterfaceWindow.h"

namespace {

using Context = _BookletWatermarkContext;

constexpr ControlID kGroup{kPDESignature, 6000};

OSStatus Initialize(Context& context)
{
    LoadWatermarks(context);

    const auto paper = GetPageFormatPaperSize(context.printSession);
    const auto orientation = Ticket::PageFormat(context.printSession).integer(kPMOrientationKey);
    if (!Ticket::PrinterInfo(context.printSession) || !paper || !orientation)
        return kPMKeyNotFound;
    context.page = {0, 0, paper->width, paper->height};
    // Both landscape directions turn the sheet, so 612 by 792 becomes 792 by 612. Watermarks are
    // laid out and previewed on this turned page.
    if (orientation == kPMLandscape || orientation == kPMReverseLandscape)
        std::swap(context.page.width, context.page.height);
    return noErr;
}

OSStatus Build(Context& context)
{
    if (LoadViewCentered(context.bundle, "BookletWatermarkPanel", "Panel", kGroup, context.pane) == noErr) {
        BuildBookletSection(context);
        BuildWatermarkSection(context);
        BuildFormsSection(context);
    }
    return noErr;
}

OSStatus ReadTicket(Context& context, const Ticket& ticket)
{
    ReadBookletKeys(context, ticket);
    ReadFormsKeys(context, ticket);
    ReadWatermarkKeys(context, ticket);
    return noErr;
}

OSStatus WriteTicket(Context& context, const Ticket& ticket)
{
    WriteBookletKeys(context, ticket);
    WriteFormsKeys(context, ticket);
    WriteWatermarkKeys(context, ticket);
    return noErr;
}

constexpr PanelDefinition<Context> kPanel{.titleKey = "BookletWatermarkPanelTitle",
                                          .initialize = Initialize,
                                          .readTicket = ReadTicket,
                                          .writeTicket = WriteTicket,
                                          .build = Build};

}  // namespace

BUNDLE_EXPORT OSStatus GetBookletWatermarkPanelInterface(PanelInterface** out)
{
    return GetPanelInterface<Context, kPanel>(out);
}
