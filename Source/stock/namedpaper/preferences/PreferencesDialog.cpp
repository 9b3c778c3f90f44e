// The preferences of the Named Paper dialog.
#include "services/settings/Localization.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/RadioButtons.h"
#include "stock/namedpaper/NamedPaperDialogs.h"
#include "stock/namedpaper/preferences/StockLibraryPreferences.h"

namespace {

constexpr char kStockLibraryPrefsWindow[] = "Preferences";

// The first of a run of boxes that must be numbered in the order of the column switches. Numbers
// here may repeat those of the main dialog, where 27104 is the Edit button; each window's controls
// are reached through its own ModalDialog.
constexpr SInt32 kFirstColumnBox = 27104;
constexpr ControlID kMyPaperListRadio{kPDESignature, 27119};
constexpr ControlID kPrinterPaperListRadio{kPDESignature, 27120};
constexpr ControlID kAllowDuplicatesRadio{kPDESignature, 27122};
constexpr ControlID kForceUniqueRadio{kPDESignature, 27123};
constexpr ControlID kShowUnsupportedValuesBox{kPDESignature, 27125};
constexpr ControlID kShowUnsupportedAttributesBox{kPDESignature, 27126};

// The control that is on when the switch is.
ControlID ControlOfSwitch(SInt32 index)
{
    // With eleven columns, switches 0 to 10 are boxes 27104 to 27114, and 11 to 14 take these four
    // in turn. The index must be below kSwitchCount, as nothing checks it here.
    constexpr ControlID kAfterColumns[] = {kMyPaperListRadio, kAllowDuplicatesRadio, kShowUnsupportedValuesBox,
                                           kShowUnsupportedAttributesBox};
    constexpr SInt32 kColumnCount = StockLibraryPreferences::kColumnCount;
    return index < kColumnCount ? ControlID{kPDESignature, kFirstColumnBox + index}
                                : kAfterColumns[index - kColumnCount];
}

// Reads the value of the `on` button to choose between the two, so that value has to be set
// beforehand.
void PairRadioButtons(const ModalDialog& dialog, ControlID on, ControlID off)
{
    RadioButtons({{dialog.control(on), true}, {dialog.control(off), false}}).select(dialog.value(on));
}

void InitializeStockLibraryPrefs(ModalDialog& dialog)
{
    dialog.setHelpPage("paper_output/paper/db_preferences_d.htm");
    const auto preferences = StockLibraryPreferences::Read();
    for (SInt32 index = 0; index < StockLibraryPreferences::kSwitchCount; ++index) {
        // A switch without a preference leaves its control as the window came with it.
        if (const auto isOn = preferences.isOn(index))
            dialog.setValue(ControlOfSwitch(index), *isOn);
    }
    PairRadioButtons(dialog, kMyPaperListRadio, kPrinterPaperListRadio);
    PairRadioButtons(dialog, kAllowDuplicatesRadio, kForceUniqueRadio);
}

void StoreSwitches(const ModalDialog& dialog)
{
    std::array<bool, StockLibraryPreferences::kSwitchCount> switches{};
    // For a radio pair just the `on` button is read; its partner stands for the switch being off.
    for (SInt32 index = 0; index < std::ssize(switches); ++index)
        switches[index] = dialog.value(ControlOfSwitch(index)) == 1;
    if (!StockLibraryPreferences::Write(switches))
        ShowLocalizedCaution(dialog.bundle(), "Named Paper Preferences Unsaved Header",
                             "Named Paper Preferences Unwritable");
}

}  // namespace

OSStatus RunModalStockLibraryPrefsNameDialog(CFBundleRef bundle, SInt16* result)
{
    // On this error, and when the window cannot be made, `result` is left untouched.
    if (!bundle || !result)
        return paramErr;

    ModalDialog dialog(bundle, kStockLibraryNib, kStockLibraryPrefsWindow);
    if (!dialog)
        return dialog.status();

    InitializeStockLibraryPrefs(dialog);
    *result = dialog.run();
    // Any other way of closing the dialog stores nothing. A failed write is reported to the user
    // by StoreSwitches and does not change the status returned here.
    if (*result == kDialogOK)
        StoreSwitches(dialog);
    return noErr;
}
