/*
 * Runs one modal dialog, in either of its two windows, over a caller's booklet settings.
 * RunBookletDialog gathers the controls in a context, fills them from the given settings, installs
 * the handlers and waits. ReadValuesFromUI turns the controls back into settings for the picture,
 * for the enabling of other controls and, after OK, for the caller's struct. The given settings
 * stay unchanged until then, so they can stand in for what the controls do not answer.
 */
#include "paperoutput/booklet/BookletDialogs.h"

#include "paperoutput/finishing/SquareFoldAndTrim.h"
#include "services/plugin/Hooks.h"
#include "services/ppd/InstallableOptions.h"
#include "services/settings/SettingMap.h"
#include "services/ticket/Ticket.h"
#include "services/ui/Images.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/RadioButtons.h"
#include "services/ui/SpinField.h"
#include "specialpages/SpecialPagesConfigured.h"
#include "stock/menu/StockMenu.h"

namespace {

constexpr ControlID kNoFinishingRadio{kPDESignature, 1600};
constexpr ControlID kFoldRadio{kPDESignature, 1601};
constexpr ControlID kFoldAndStapleRadio{kPDESignature, 1602};
constexpr ControlID kLayoutOffRadio{kPDESignature, 1603};
constexpr ControlID kLayoutOnRadio{kPDESignature, 1604};
constexpr ControlID kOutlinesCheckbox{kPDESignature, 1605};
constexpr ControlID kSizePopup{kPDESignature, 1607};
constexpr ControlID kPicture{kPDESignature, 1608};
constexpr ControlID kGutterArrows{kPDESignature, 1613};
constexpr ControlID kGutterRangeLabel{kPDESignature, 1614};
constexpr ControlID kCreepArrows{kPDESignature, 1617};
constexpr ControlID kCreepRangeLabel{kPDESignature, 1618};
constexpr std::initializer_list<ControlID> kTrimmerControls = {
    {kPDESignature, 1621}, {kPDESignature, 1622}, {kPDESignature, 1623}, {kPDESignature, 1624}};

// Members are initialized in this order, and the later ones use `dialog`, `given` and the address
// of `sizeStock`. Those must stay ahead of them, and a copy of the context would still point at
// the first one's stock.
struct _BookletCreationContext {
    ModalDialog& dialog;
    const _BookletCreationParams& given;
    SquareFoldAndTrim* trimmer;  // NULL in the options dialog
    Stock sizeStock;             // only for the size menu to edit

    _StockMenuCommandEventHandlerData sizeMenuData{given.bundle, &sizeStock, kDialogModeEdit, kJobContextExceptions};
    RadioButtons finishing{{{dialog.control(kNoFinishingRadio), kFoldNoBookletFinishing},
                            {dialog.control(kFoldRadio), kFoldBooklet},
                            {dialog.control(kFoldAndStapleRadio), kFoldBookletAndStaple}}};
    RadioButtons layout{
        {{dialog.control(kLayoutOffRadio), kBookletLayoutOff}, {dialog.control(kLayoutOnRadio), kBookletLayoutOn}}};
    SpinField gutter{dialog.control(kGutterArrows)};
    SpinField creep{dialog.control(kCreepArrows)};
};
using Context = _BookletCreationContext;

// Starts from a copy of the given settings, so the bundle carries over, and so does the value of a
// radio group with no answer.
_BookletCreationParams ReadValuesFromUI(const Context& context)
{
    _BookletCreationParams params = context.given;
    // The same field holds every other fold, which is none of this dialog's business.
    const SInt32 finishing = context.finishing.value().value_or(params.bookletFinishing);
    // A fold that is no booklet survives unless a booklet fold is picked. Given kFoldCInside (45),
    // an answer of 1 leaves 45 in place, while picking kFoldBooklet writes 43. Over 43, 0 or
    // kUnset, an answer of 1 is written.
    if (IsBookletFinishing(finishing) || IsBookletFinishing(params.bookletFinishing) ||
        !IsChosen(params.bookletFinishing))
        params.bookletFinishing = finishing;
    params.bookletLayout = context.layout.value().value_or(params.bookletLayout);
    params.bookletOutlines = context.dialog.value(kOutlinesCheckbox) ? kBookletOutlinesOn : kBookletOutlinesOff;
    params.bookletNewPaperSize = GetPopupButtonTicketValue(context.dialog.control(kSizePopup));
    params.bookletGutter = context.gutter.value();
    params.bookletCreep = context.creep.value();
    return params;
}

// Works from the controls as they stand, not from `given`. Outlines, size, gutter and creep depend
// on the layout alone, the trimmer's controls on the finishing.
void FollowControls(Context& context)
{
    const _BookletCreationParams params = ReadValuesFromUI(context);
    const bool isLaidOut = params.isLaidOut();
    context.dialog.setEnabled({kOutlinesCheckbox, kSizePopup}, isLaidOut);
    context.gutter.setEnabled(isLaidOut);
    context.creep.setEnabled(isLaidOut);
    // The pointer is tested first because the options dialog passes none. After that, both the
    // stock and a booklet fold are needed.
    context.dialog.setEnabled(kTrimmerControls, context.trimmer && context.trimmer->squareFoldTrimAllowed &&
                                                    IsBookletFinishing(params.bookletFinishing));
    InvalidateControl(context.dialog.control(kPicture));
}

void WriteValuesToUI(Context& context)
{
    const _BookletCreationParams& params = context.given;
    context.finishing.selectOrFirst(params.bookletFinishing);
    context.layout.selectOrFirst(params.bookletLayout);
    context.dialog.setValue(kOutlinesCheckbox, params.bookletOutlines == kBookletOutlinesOn);
    SetPopupButtonToTicketValue(context.dialog.control(kSizePopup), params.bookletNewPaperSize);
    context.gutter.setValue(params.bookletGutter);
    context.creep.setValue(params.bookletCreep);
    // Has to come last, since it reads back the controls filled above.
    FollowControls(context);
}

// Takes the limits from the arrows themselves, so that label and field agree. Without the decimals
// property they count as whole numbers.
void ShowRange(ModalDialog& dialog, ControlID label, const char* key, const SpinField& field)
{
    const SInt32 decimals = GetControlIntegerProperty(field.arrows(), kSpinDecimalsProperty).value_or(0);
    dialog.setText(label, key,
                   CreateLocalizedCFStringFromNumberWithDecimals(GetControlMinimum(field.arrows()), decimals).get(),
                   CreateLocalizedCFStringFromNumberWithDecimals(GetControlMaximum(field.arrows()), decimals).get());
}

void InitializeUI(Context& context, const Ticket& ticket)
{
    ModalDialog& dialog = context.dialog;
    dialog.setHelpPage("Paper_Output/Finishing/db_booklet_creation_d.htm");
    if (HasInsertsOrExceptions(ticket) || ticket.dictionary(kFrontCoverKey))
        dialog.setEnabled({kLayoutOnRadio, kFoldRadio, kFoldAndStapleRadio}, false);
    // Visibility follows the installed hardware once; FollowControls decides later whether the
    // controls are enabled.
    dialog.setVisible(kTrimmerControls, IsSquareFoldTrimmerInstalled());

    // The menu needs its items before the first can be renamed and before WriteValuesToUI can
    // select a size.
    InitializeStockSizeMenuButton(dialog.control(kSizePopup), context.sizeMenuData);
    SetLocalizedMenuTitle(dialog.bundle(), "Off", GetControlMenu(dialog.control(kSizePopup)), 1);
    ShowRange(dialog, kGutterRangeLabel, "Gutter Range Label", context.gutter);
    ShowRange(dialog, kCreepRangeLabel, "Creep Range Label", context.creep);
    WriteValuesToUI(context);
}

// The handlers hold the context by reference, so it must stay in place while the dialog runs.
void InstallHandlers(Context& context)
{
    ModalDialog& dialog = context.dialog;
    dialog.handlers().install(dialog.control(kPicture), {kEventControlDraw},
                              PictureHandler([&] { return PictureLayers{BookletPicture(ReadValuesFromUI(context))}; }));
    dialog.handlers().observe(dialog.window(), {kEventControlHit}, [&] { FollowControls(context); });
    // The finishing radios pull the layout along, but not the other way round: the layout can be
    // on without a fold.
    dialog.onHit(kNoFinishingRadio, [&] { context.layout.select(kBookletLayoutOff); });
    for (const ControlID fold : {kFoldRadio, kFoldAndStapleRadio})
        dialog.onHit(fold, [&] { context.layout.select(kBookletLayoutOn); });
    if (context.trimmer) {
        dialog.onCommand(kCommandSquareFold, [&] { RunModalSquareFoldDialog(dialog.bundle(), *context.trimmer); });
        dialog.onCommand(kCommandTrim, [&] { RunModalTrimOutsideEdgeDialog(dialog.bundle(), *context.trimmer); });
    }
}

// Answers the dialog's own status when the window cannot be made, kBookletDialogCancelled when it
// is left without OK, and noErr otherwise. `params` is written only in the last case.
OSStatus RunBookletDialog(const char* windowName, _BookletCreationParams* params, SquareFoldAndTrim* trimmer)
{
    ModalDialog dialog(params->bundle, "BookletCreation", windowName);
    if (!dialog)
        return dialog.status();

    const Ticket ticket = Ticket::PrintSettings(GetCurrentPrintSession());
    Context context{dialog, *params, trimmer, Stock(ticket.dictionary(kJobLevelStockKey))};
    InitializeUI(context, ticket);
    InstallHandlers(context);
    if (dialog.run() != kDialogOK)
        return kBookletDialogCancelled;
    *params = ReadValuesFromUI(context);
    return noErr;
}

}  // namespace

OSStatus RunModalBookletCreationDialog(_BookletCreationParams* params, SquareFoldAndTrim* trimmer)
{
    return RunBookletDialog("BookletCreation", params, trimmer);
}

OSStatus RunModalBookletOptionsDialog(_BookletCreationParams* params)
{
    // One of the three features is enough for the window with finishing.
    const bool makesBooklets = std::ranges::any_of(
        std::array{"BookletFoldKey", "BiFoldMultiple", "BiFoldStapleMultiple"}, getInstalledFeature);
    return RunBookletDialog(makesBooklets ? "BookletFinishingOptions" : "BookletOptions", params, nullptr);
}
