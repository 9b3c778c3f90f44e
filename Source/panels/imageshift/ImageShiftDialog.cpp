#include "panels/imageshift/ImageShiftDialog.h"

#include "panels/imageshift/ShiftField.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/RadioButtons.h"
#include "stock/StockMaps.h"

namespace {

constexpr char kInterfaceFile[] = "ImageShiftSetupDialog";
constexpr ControlID kOptionPopup{kPDESignature, 964};
constexpr ControlID kPaperSizeText{kPDESignature, 967};
constexpr ControlID kPlexText{kPDESignature, 969};
constexpr ControlID kX1Arrows{kPDESignature, 972};
constexpr ControlID kY1Arrows{kPDESignature, 974};
constexpr ControlID kX2Arrows{kPDESignature, 977};
constexpr ControlID kY2Arrows{kPDESignature, 979};
constexpr ControlID kInchesRadio{kPDESignature, 981};
constexpr ControlID kMillimetersRadio{kPDESignature, 982};

// An offset of side 2 is entered, or is that of side 1 times this.
enum Side2Rule : SInt32 { kEntered = 0, kMirrored = -1, kTandem = 1 };

struct OptionRules {
    SInt32 option;
    Side2Rule x;
    Side2Rule y;
};

OptionRules RulesFor(SInt32 option)
{
    constexpr OptionRules kRules[] = {
        {kShiftMirrorX, kMirrored, kEntered},       {kShiftMirrorY, kEntered, kMirrored},
        {kShiftMirrorBoth, kMirrored, kMirrored},   {kShiftMirrorXTandemY, kMirrored, kTandem},
        {kShiftMirrorYTandemX, kTandem, kMirrored}, {kShiftTandemX, kTandem, kEntered},
        {kShiftTandemY, kEntered, kTandem},         {kShiftTandemBoth, kTandem, kTandem},
    };
    const auto found = std::ranges::find(kRules, option, &OptionRules::option);
    return found == std::end(kRules) ? OptionRules{option, kEntered, kEntered} : *found;
}

struct ShiftControls {
    ModalDialog& dialog;
    SInt32 plex;
    bool inches = true;  // what the fields show

    ShiftField x1{dialog.control(kX1Arrows), ShiftField::kHorizontal};
    ShiftField y1{dialog.control(kY1Arrows), ShiftField::kVertical};
    ShiftField x2{dialog.control(kX2Arrows), ShiftField::kHorizontal};
    ShiftField y2{dialog.control(kY2Arrows), ShiftField::kVertical};
    RadioButtons units{{{dialog.control(kInchesRadio), true}, {dialog.control(kMillimetersRadio), false}}};

    SInt32 option() const
    {
        ControlRef popup = dialog.control(kOptionPopup);
        return popup ? GetPopupButtonTicketValue(popup) : kShiftIndependent;
    }
};

void UpdateEnabledStates(const ShiftControls& controls)
{
    const bool shifts = controls.option() != kUnset;
    const bool hasSide2 = shifts && controls.plex != kSimplex;
    const OptionRules rules = RulesFor(controls.option());
    controls.x1.setEnabled(shifts);
    controls.y1.setEnabled(shifts);
    controls.x2.setEnabled(hasSide2 && rules.x == kEntered);
    controls.y2.setEnabled(hasSide2 && rules.y == kEntered);
}

void ApplyImageShiftOption(const ShiftControls& controls)
{
    const OptionRules rules = RulesFor(controls.option());
    if (rules.x != kEntered)
        controls.x2.setValue(controls.x1.value() * rules.x);
    if (rules.y != kEntered)
        controls.y2.setValue(controls.y1.value() * rules.y);
}

void ShowOptions(ShiftControls& controls, const _IS_Options& options)
{
    SetPopupButtonToTicketValue(controls.dialog.control(kOptionPopup), ListedImageShiftOption(options.option));
    controls.inches = options.inches;
    controls.units.select(options.inches);
    controls.x1.show(options.x1, options.inches);
    controls.y1.show(options.y1, options.inches);
    controls.x2.show(options.x2, options.inches);
    controls.y2.show(options.y2, options.inches);
    UpdateEnabledStates(controls);
}

void TakeOptions(const ShiftControls& controls, _IS_Options* options)
{
    ApplyImageShiftOption(controls);
    options->option = controls.option();
    options->inches = controls.inches;
    options->x1 = controls.x1.value();
    options->y1 = controls.y1.value();
    options->x2 = controls.x2.value();
    options->y2 = controls.y2.value();
}

void FollowControls(ShiftControls& controls)
{
    if (const bool inches = controls.units.value().value_or(true); inches != controls.inches) {
        controls.inches = inches;
        for (const ShiftField* field : {&controls.x1, &controls.y1, &controls.x2, &controls.y2})
            field->convertTo(inches);
    }
    ApplyImageShiftOption(controls);
    UpdateEnabledStates(controls);
}

SInt16 EditShift(ModalDialog& dialog, _IS_Options* options)
{
    ShiftControls controls{dialog, options->plex};
    ShowOptions(controls, *options);

    dialog.setHelpPage("image_options/db_image_shift_d.htm");
    dialog.onCommand(kCommandDefaults, [&] { ShowOptions(controls, {}); });
    dialog.handlers().observe(dialog.window(), {kEventControlHit}, [&] { FollowControls(controls); });
    for (const ShiftField* side1 : {&controls.x1, &controls.y1}) {
        dialog.handlers().afterTyping(side1->field(), [&] { ApplyImageShiftOption(controls); });
    }

    const SInt16 result = dialog.run();
    if (result == kDialogOK)
        TakeOptions(controls, options);
    return result;
}

SInt32 PlexOfPrintingSystem(const Ticket& ticket)
{
    constexpr SInt32 kSimplexTumbled = 4;
    const SInt32 duplexing = ticket.integer(kPMDuplexingKey).value_or(kSimplex);
    return duplexing == kSimplexTumbled ? kSimplex : ValueOr(duplexing, kSimplex);
}

// A ticket may hold values that no menu lists.
std::string_view FirstKey(std::initializer_list<std::string_view> keys)
{
    const auto found = std::ranges::find_if_not(keys, &std::string_view::empty);
    return found == keys.end() ? KeyForUnsetValue(kJobContextJob) : *found;
}

}  // namespace

OSStatus RunModalImageShiftDialog(CFBundleRef bundle, JobContext context, const Ticket& ticket, _IS_Options* options,
                                  SInt32 stockSize, SInt32 plex, SInt16* item)
{
    if (!options || !item)
        return paramErr;

    ModalDialog dialog(bundle, kInterfaceFile, "ImageShift");
    if (!dialog)
        return dialog.status();

    options->stockSize = stockSize;
    options->plex = ValueOr(plex, PlexOfPrintingSystem(ticket));
    dialog.setText(kPaperSizeText, FirstKey({LocalizedKeyForTicketValue(StockSizeMap, stockSize),
                                             LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, stockSize)}));
    dialog.setText(kPlexText, FirstKey({LocalizedKeyForTicketValue(PlexMap, options->plex)}));
    PopulatePopupButtonFromMap(bundle, dialog.control(kOptionPopup),
                               options->plex == kSimplex ? ImageShiftOptions1SidedMap : ImageShiftOptions2SidedMap,
                               context);

    *item = EditShift(dialog, options);
    return noErr;
}

OSStatus RunModalImageShiftBackgroundFormsDialog(CFBundleRef bundle, _IS_Options* options, SInt16* item)
{
    if (!options || !item)
        return paramErr;

    ModalDialog dialog(bundle, kInterfaceFile, "ImageShiftBackgroundForms");
    if (!dialog)
        return dialog.status();

    options->plex = kSimplex;
    *item = EditShift(dialog, options);
    return noErr;
}
