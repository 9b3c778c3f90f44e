// The Image Options panel: resolution, halftone screen, negative and mirror images, and the job's image shift.
#include "panels/imageshift/ImageShiftSection.h"
#include "services/ui/Images.h"
#include "services/ui/InterfaceWindow.h"

namespace {

constexpr ControlID kResolutionGroup{kPDESignature, 1500};
constexpr ControlID kResolutionPopup{kPDESignature, 1502};
constexpr ControlID kResolutionIcon{kPDESignature, 1503};
constexpr ControlID kHalftoneGroup{kPDESignature, 1600};
constexpr ControlID kHalftonePopup{kPDESignature, 1602};
constexpr ControlID kHalftoneIcon{kPDESignature, 1603};
constexpr ControlID kInvertGroup{kPDESignature, 2100};
constexpr ControlID kNegativeCheckbox{kPDESignature, 2102};
constexpr ControlID kMirrorCheckbox{kPDESignature, 2103};
constexpr ControlID kInvertIcon{kPDESignature, 2104};
constexpr ControlID kImageShiftGroup{kPDESignature, 2200};
constexpr ControlID kImageShiftSummary{kPDESignature, 2202};
constexpr ControlID kImageShiftSetupButton{kPDESignature, 2204};

// Offers fewer values than the Resolution enum has. A ticket may hold one of the others, which the
// popup shows as the printer default.
constexpr _SettingMap ResolutionMap[] = {
    {"PrinterDefault", kUnset},
    {"600 x 600 Resolution", kResolution600},
    {"1200 x 1200 Resolution", kResolution1200},
};

// The full list. UpdateHalftoneScreenMenu shows only those rows that suit the current resolution.
constexpr _SettingMap HalftoneScreenMap[] = {
    {"PrinterDefault", kUnset}, {"85lpi", kHalftone85},   {"106lpi", kHalftone106},
    {"125lpi", kHalftone125},   {"156lpi", kHalftone156}, {"150lpi", kHalftone150},
};

struct II_Options {
    bool negative = false;
    bool mirror = false;
};

// Holds the values between ticket and controls. ReadTicket fills them, TakeValuesFromUI refreshes
// them from the controls, and the icons are chosen by them. kUnset leaves a setting to the
// printer.
struct ImageOptionsContext : PanelContext {
    SInt32 resolution = kUnset;
    SInt32 halftoneScreen = kUnset;
    II_Options invertOptions;
    _ImageShiftContext imageShift;
};

// The two finest screens each need their own resolution.
bool IsScreenPossible(SInt32 screen, SInt32 resolution)
{
    // Of the resolutions in the menu, 156 lpi goes with 600 only and 150 lpi with 1200 only. An
    // unset resolution allows neither, and one outside the menu, such as 300, allows both.
    if (screen == kHalftone156)
        return resolution != kResolution1200 && resolution != kUnset;
    if (screen == kHalftone150)
        return resolution != kResolution600 && resolution != kUnset;
    return true;
}

void UpdateHalftoneScreenMenu(ImageOptionsContext& context)
{
    // Filters a copy, because the map itself is constant. The printer default row passes at every
    // resolution, so the menu never ends up empty.
    std::vector<_SettingMap> screens(std::begin(HalftoneScreenMap), std::end(HalftoneScreenMap));
    std::erase_if(screens, [&](const auto& row) { return !IsScreenPossible(row.ticketValue, context.resolution); });
    PopulatePopupButtonFromMap(context.bundle, context.control(kHalftonePopup), screens);
    // A screen that has just lost its row falls back to the printer default. With 156 lpi chosen
    // at 600, a change to 1200 takes the row away and resets the screen to kUnset.
    if (!IsScreenPossible(context.halftoneScreen, context.resolution))
        context.halftoneScreen = kUnset;
}

void RestoreUIValuesFromData(ImageOptionsContext& context)
{
    if (!context.opened)
        return;
    // A resolution that has no row is shown as the printer default. context.resolution itself
    // isn't changed here, so the icon still follows the ticket's value.
    if (!SetPopupButtonToTicketValue(context.control(kResolutionPopup), context.resolution))
        SetPopupButtonToTicketValue(context.control(kResolutionPopup), kUnset);
    // Has to run before the screen is selected, since it rebuilds that menu and may reset the
    // value.
    UpdateHalftoneScreenMenu(context);
    SetPopupButtonToTicketValue(context.control(kHalftonePopup), context.halftoneScreen);
    SetControlValue(context.control(kNegativeCheckbox), context.invertOptions.negative);
    SetControlValue(context.control(kMirrorCheckbox), context.invertOptions.mirror);
    // Redraws the whole pane, so that the icons are picked again for the new values.
    InvalidateControl(context.pane);
}

void TakeValuesFromUI(ImageOptionsContext& context)
{
    // Without controls there is nothing to take, and the values read from the ticket stand.
    // WriteTicket relies on this when the pane was never built.
    if (!context.control(kResolutionPopup))
        return;
    context.resolution = GetPopupButtonTicketValue(context.control(kResolutionPopup));
    context.halftoneScreen = GetPopupButtonTicketValue(context.control(kHalftonePopup));
    context.invertOptions.negative = GetControlValue(context.control(kNegativeCheckbox));
    context.invertOptions.mirror = GetControlValue(context.control(kMirrorCheckbox));
}

const char* ResolutionPicture(const ImageOptionsContext& context)
{
    // Also covers values that the popup doesn't offer: 300 shares the picture of 600, and 1200 by
    // 600 that of 1200. An unset or unknown value gets the printer default picture.
    switch (context.resolution) {
    case kResolution300:
    case kResolution600:
        return "ImageOptions_Resolution_600.gif";
    case kResolution1200x600:
    case kResolution1200:
        return "ImageOptions_Resolution_1200.gif";
    case kResolution1800:
        return "ImageOptions_Resolution_1800.gif";
    default:
        return "ImageOptions_AntiAliasing_PrnDef.gif";
    }
}

const char* HalftonePicture(const ImageOptionsContext& context)
{
    // Tests a range and not the listed screens, so a number the menu lacks, such as 20, still
    // counts as a chosen screen.
    constexpr Range kScreens{1, kHalftone150};
    return kScreens.contains(context.halftoneScreen) ? "ImageOptions_Halftone.gif" : "ImageOptions_Halftone_PrnDef.gif";
}

const char* InvertPicture(const ImageOptionsContext& context)
{
    // The two settings are independent, which makes four pictures.
    const auto [negative, mirror] = context.invertOptions;
    if (negative)
        return mirror ? "ImageOptions_InvertImage_Negative&Mirror.gif" : "ImageOptions_InvertImage_Negative.gif";
    return mirror ? "ImageOptions_InvertImage_Mirror.gif" : "ImageOptions_InvertImage_Off.gif";
}

OSStatus Build(ImageOptionsContext& context)
{
    const OSStatus status =
        LoadViewsStacked(context.bundle, "ImageOptionsPanel", "ImageOptionsPanel",
                         {kResolutionGroup, kHalftoneGroup, kInvertGroup, kImageShiftGroup}, context.pane);
    if (status != noErr)
        return status;

    // The resolution menu never changes and is filled once, unlike the screen menu, which is
    // filled again at every restore.
    PopulatePopupButtonFromMap(context.bundle, context.control(kResolutionPopup), ResolutionMap);
    ImageShiftOpen(context, context.imageShift, context.control(kImageShiftSummary),
                   context.control(kImageShiftSetupButton));

    // Takes the function and not its result, so the picture is chosen anew at each draw. The inner
    // lambda copies the pointer, because the parameter is gone by the time a draw event arrives.
    const auto draw = [&](ControlID icon, const char* (*picture)(const ImageOptionsContext&)) {
        context.handlers.install(context.control(icon), {kEventControlDraw},
                                 PictureHandler([&context, picture] { return PictureLayers{picture(context)}; }));
    };
    draw(kResolutionIcon, ResolutionPicture);
    draw(kHalftoneIcon, HalftonePicture);
    draw(kInvertIcon, InvertPicture);

    for (const ControlID setting : {kResolutionPopup, kHalftonePopup, kNegativeCheckbox, kMirrorCheckbox}) {
        // Takes all values and then restores them all, since a new resolution can change the
        // screen menu and the chosen screen. The same pass repaints the icons.
        context.handlers.onHit(context.control(setting), [&] {
            TakeValuesFromUI(context);
            RestoreUIValuesFromData(context);
        });
    }
    RestoreUIValuesFromData(context);
    return noErr;
}

OSStatus ReadTicket(ImageOptionsContext& context, const Ticket& ticket)
{
    // Each missing key gives the unset or off state, so nothing from a previously read ticket
    // lingers.
    context.resolution = ticket.integer(kResolutionKey).value_or(kUnset);
    context.halftoneScreen = ticket.integer(kHalftoneScreenKey).value_or(kUnset);
    const DictionaryView invert = ticket.dictionary(kInvertImageOptionsKey);
    context.invertOptions.negative = invert.integer(InvertImageKey::kNegative).value_or(0);
    context.invertOptions.mirror = invert.integer(InvertImageKey::kMirror).value_or(0);
    RestoreUIValuesFromData(context);
    // The flag gives the direction: true reads the image shift from the ticket, false in
    // WriteTicket writes it.
    ImageShiftSync(context, context.imageShift, true, ticket);
    return noErr;
}

OSStatus WriteTicket(ImageOptionsContext& context, const Ticket& settings)
{
    TakeValuesFromUI(context);

    // The writes below, those of the image shift included, go through this view of the ticket and
    // not through settings.
    const Ticket ticket = settings.as(kShellClient);
    ticket.set(kResolutionKey, context.resolution);
    // An unset screen is expressed by the missing key, while the resolution above is written even
    // when it is kUnset. Reading gives kUnset in both cases.
    if (context.halftoneScreen == kUnset)
        ticket.remove(kHalftoneScreenKey);
    else
        ticket.set(kHalftoneScreenKey, context.halftoneScreen);

    // Both flags are written as 0 or 1 even when off, so the dictionary is always complete.
    Dictionary invert;
    invert.set(InvertImageKey::kNegative, SInt32{context.invertOptions.negative});
    invert.set(InvertImageKey::kMirror, SInt32{context.invertOptions.mirror});
    ticket.set(kInvertImageOptionsKey, invert);

    ImageShiftSync(context, context.imageShift, false, ticket);
    return noErr;
}

constexpr PanelDefinition<ImageOptionsContext> kPanel{
    .titleKey = "ImageOptions", .readTicket = ReadTicket, .writeTicket = WriteTicket, .build = Build};

}  // namespace

BUNDLE_EXPORT OSStatus GetImageOptionsPanelInterface(PanelInterface** out)
{
    return GetPanelInterface<ImageOptionsContext, kPanel>(out);
}
