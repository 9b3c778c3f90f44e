/*
 * Asks how many pads to make, how many pages each has and what back cover they get. The table
 * kCounts describes the two numbers, so one set of functions shows, steps and checks both. Hits on
 * the popups and checkboxes change only what is enabled or shown. OK runs ReadUIValues, which
 * checks the numbers, can refuse them, and writes into the caller's parameters. The stock of the
 * back cover is edited through its own menu button and summary.
 */
#include "paperoutput/pads/PadPrintDialog.h"

#include "platform/foundation/Text.h"
#include "platform/toolbox/Alerts.h"
#include "services/System.h"
#include "services/settings/SettingMap.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/InputLimiter.h"
#include "services/ui/ModalDialog.h"
#include "stock/menu/StockSummary.h"

namespace {

constexpr FourCharCode kSignature = 'PADS';
constexpr ControlID kBackCoverPopup{kSignature, 1005};
constexpr ControlID kStockMenuButton{kSignature, 1006};
constexpr ControlID kStockSummary{kSignature, 1007};
constexpr ControlID kPadsPopup{kSignature, 1008};

constexpr FourCharCode kCommandHelp = 'HELP';
constexpr SInt16 kStockSummaryFontSize = 10;

enum PadsItem : SInt32 { kPadsDisabled = 1, kPadsEnabled };

constexpr _SettingMap kPadsMap[] = {{"Disabled", kPadsDisabled, 'DISA'}, {"Enabled", kPadsEnabled, 'ENAB'}};
constexpr _SettingMap kBackCoverMap[] = {
    {"PrinterDefault", kPadBackCoverPrinterDefault, 'PDCM'},
    {"No Back Cover", kPadBackCoverNone, 'NBCV'},
    {"Blank Back Cover", kPadBackCoverBlank, 'BBCV'},
};

// A number that is typed, or left to the printer.
struct Count {
    ControlID field;
    ControlID arrows;
    ControlID unsetCheckbox;
    // Pointers to members, so that SetUpCount and ReadCount reach the right pair of fields for
    // either number.
    SInt32 PadSettings::*value;
    bool PadSettings::*isUnset;
    SInt32 maximum;
    const char* tooSmallKey;
    const char* tooLargeKey;
    const char* tooLargeDetailKey;
};

constexpr Count kCounts[] = {
    {{kSignature, 1001},
     {kSignature, 1002},
     {kSignature, 1009},
     &PadSettings::numberOfPads,
     &PadSettings::padNumberUnset,
     500,
     "NumberOfPadErrorString",
     "InvalidPadNumber",
     "InvalidPadNumberDetailedError"},
    {{kSignature, 1003},
     {kSignature, 1004},
     {kSignature, 1010},
     &PadSettings::pagesPerPad,
     &PadSettings::padPagesUnset,
     99999,
     "PagesPerPadErrorString",
     "InvaldPagesPerPad",
     "InvaldPagesPerPadDetailedError"},
};

SInt32 Typed(const ModalDialog& dialog, const Count& count)
{
    return LeadingInteger(GetControlText(dialog.control(count.field)));
}

void ShowCount(ModalDialog& dialog, const Count& count, SInt32 value)
{
    SetControlText(dialog.control(count.field), Format("%d", value));
}

void ShowCounts(ModalDialog& dialog)
{
    const bool padsAreOn = dialog.value(kPadsPopup) == kPadsEnabled;
    for (const Count& count : kCounts) {
        const bool isUnset = dialog.value(count.unsetCheckbox);
        // A number left to the printer is shown as 1, which replaces what was typed. ReadCount
        // checks the number even then, and 1 passes.
        if (isUnset)
            ShowCount(dialog, count, 1);
        dialog.setEnabled({count.unsetCheckbox}, padsAreOn);
        // Unlike the checkbox, the field and its arrows are also disabled while the number is
        // unset; the checkbox must stay usable to bring them back.
        dialog.setEnabled({count.field, count.arrows}, padsAreOn && !isUnset);
    }
}

// Switching pads on or off leaves the back cover's stock alone until a blank back cover is chosen again.
void ToggleAllPadUIControls(ModalDialog& dialog)
{
    ShowCounts(dialog);
    dialog.setEnabled({kBackCoverPopup, kStockSummary}, dialog.value(kPadsPopup) == kPadsEnabled);
    dialog.setEnabled({kStockMenuButton}, false);
}

void ShowBackCover(ModalDialog& dialog)
{
    // The popup's value is compared with the constant directly, so the order of kBackCoverMap has
    // to match the numbers of the choices.
    dialog.setEnabled({kStockMenuButton},
                      dialog.value(kPadsPopup) == kPadsEnabled && dialog.value(kBackCoverPopup) == kPadBackCoverBlank);
}

// Not a spin field: a number out of range must stay as it was typed, for OK to refuse it.
void SetUpCount(ModalDialog& dialog, const Count& count, const PadSettings& settings)
{
    LimitInputLengthAndCharacters(dialog.control(count.field), 1, count.maximum, CFCharacterSetGetDecimalDigits());
    // The action is used after this function has returned. It may refer to count because kCounts
    // has static storage, and to the dialog because the caller keeps it through run().
    SetControlAction(dialog.control(count.arrows), [&](ControlRef, ControlPartCode part) {
        // In 64 bits, the largest SInt32 plus 1 can't overflow. For pads, 700 and a click up give
        // 701, clamped to 500; 1 and a click down give 0, clamped to 1.
        const SInt64 step = part == kControlUpButtonPart ? 1 : -1;
        ShowCount(dialog, count, Range{1, count.maximum}.clamp(Typed(dialog, count) + step));
    });
    ShowCount(dialog, count, settings.*count.value);
    dialog.setValue(count.unsetCheckbox, settings.*count.isUnset);
}

bool ReadCount(const ModalDialog& dialog, const Count& count, PadSettings* settings)
{
    const SInt32 value = Typed(dialog, count);
    if (value < 1) {
        ShowLocalizedCaution(dialog.bundle(), count.tooSmallKey, "PadDetailedErrorString");
        return false;
    }
    if (value > count.maximum) {
        ShowLocalizedCaution(dialog.bundle(), count.tooLargeKey, count.tooLargeDetailKey);
        return false;
    }
    settings->*count.value = value;
    settings->*count.isUnset = dialog.value(count.unsetCheckbox);
    return true;
}

bool ReadUIValues(const ModalDialog& dialog, PadSettings* settings)
{
    // Written before the numbers are checked, so a refused OK can leave it on; a Cancel after that
    // switches it off in RunModalPadPrintDialog.
    settings->padEnabled = dialog.value(kPadsPopup) == kPadsEnabled;
    // With pads off the numbers aren't checked, and the other settings stay as they were.
    if (!settings->padEnabled)
        return true;
    // Stops at the first number that is refused, so only one caution appears; the number of pads
    // is checked before the pages.
    if (!std::ranges::all_of(kCounts, [&](const Count& count) { return ReadCount(dialog, count, settings); }))
        return false;

    settings->padBackCoverChoice = dialog.value(kBackCoverPopup);
    // Choices count from 1, the texts from 0.
    settings->padBackCover = kPadBackCoverTexts[settings->padBackCoverChoice - 1];
    // Even the largest numbers, 500 pads of 99999 pages, give 49999500, which an SInt32 holds.
    const SInt32 pages = settings->pagesPerPad * settings->numberOfPads;
    CFUserNotificationDisplayNotice(AlertLevel::Caution, LocalizedFormat(dialog.bundle(), "PadEnabledAlert", pages),
                                    {});
    return true;
}

void InitializePadPrintMenuButton(ControlRef button, _StockMenuCommandEventHandlerData& data)
{
    AppendStockAttributeMenus(GetControlMenu(button), data.bundle, data.jobContext);
    InstallStockMenuHandlers(button, data);
    SetupTextViewControl(data.summaryView, kStockSummaryFontSize);
    // Until it is first edited, the summary spells out what the printer's defaults stand for.
    ShowStockSummary(data.bundle, data.summaryView, data.stock, kJobContextJob, JobLevelSize::Shown);
}

}  // namespace

OSStatus RunModalPadPrintDialog(_PadPrintCreationParam* param)
{
    ModalDialog dialog(param->bundle, "PadPrint", "PadPrint");
    if (!dialog)
        return dialog.status();

    _StockMenuCommandEventHandlerData stockMenuData{param->bundle, param->stock, kDialogModeEdit, kJobContextExceptions,
                                                    dialog.control(kStockSummary)};
    InitializePadPrintMenuButton(dialog.control(kStockMenuButton), stockMenuData);
    PopulatePopupButtonFromMap(param->bundle, dialog.control(kPadsPopup), kPadsMap);
    PopulatePopupButtonFromMap(param->bundle, dialog.control(kBackCoverPopup), kBackCoverMap);
    dialog.setValue(kPadsPopup, param->padEnabled ? kPadsEnabled : kPadsDisabled);
    dialog.setValue(kBackCoverPopup, param->padBackCoverChoice);
    for (const Count& count : kCounts)
        SetUpCount(dialog, count, *param);
    // Comes after SetUpCount, because it reads the checkboxes that were set there.
    ToggleAllPadUIControls(dialog);
    // ToggleAllPadUIControls disables the stock button whatever the cover is, so this has to
    // follow it to enable the button for a stored blank cover.
    ShowBackCover(dialog);

    dialog.onCommand(kCommandHelp, [&] { DisplayHelp(param->bundle, "paper_output/finishing/db_pads_d.htm"); });
    dialog.onHit(kPadsPopup, [&] { ToggleAllPadUIControls(dialog); });
    dialog.onHit(kBackCoverPopup, [&] { ShowBackCover(dialog); });
    for (const Count& count : kCounts)
        dialog.onHit(count.unsetCheckbox, [&] { ShowCounts(dialog); });
    dialog.onOK([&] { return ReadUIValues(dialog, param); });
    if (dialog.run() != kDialogOK)
        param->padEnabled = false;
    return noErr;
}
