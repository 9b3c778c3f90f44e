/*
 * Runs two modal dialogs over one BackgroundFormsOptions: one names the form that the job is saved
 * as, the other picks the form to merge with, its pages and its shift. The first can open the
 * second. Each fills its controls from the options, lets handlers react to commands while it runs,
 * and writes its values back only after OK. A history that can't be saved brings a caution, but
 * the options keep the new values.
 */
#include "paperoutput/forms/BackgroundFormDialogs.h"

#include "panels/imageshift/ShiftField.h"
#include "services/settings/Localization.h"
#include "services/ui/ComboBox.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr char kInterfaceFile[] = "BackgroundForms";

constexpr ControlID kNewNameCombo{kPDESignature, 1901};

constexpr ControlID kFormNameCombo{kPDESignature, 2003};
constexpr ControlID kApplyPagesRadios{kPDESignature, 2005};
constexpr ControlID kFromPageLabel{kPDESignature, 2006};
constexpr ControlID kFromPageArrows{kPDESignature, 2008};
constexpr ControlID kFromPageRangeText{kPDESignature, 2009};
constexpr ControlID kXShiftArrows{kPDESignature, 2014};
constexpr ControlID kYShiftArrows{kPDESignature, 2019};
constexpr ControlID kUnitsRadios{kPDESignature, 2021};

constexpr FourCharCode kCommandSetup = 'QBFs';
constexpr FourCharCode kCommandApplyPages = 'QBFa';
constexpr FourCharCode kCommandUnits = 'QBFu';

enum UnitsRadio : SInt32 { kInchesRadio = 1, kMillimetersRadio };

constexpr _SettingMap BackgroundFormsMap[] = {{"UseJobName", 'QbfJ'}};

struct _BackgroundFormSetupContext {
    ModalDialog& dialog;
    bool inches;  // what the shift fields show

    HistoryComboBox formName{dialog.control(kFormNameCombo), {.historyKey = kExistingFormsHistory}};
    SpinField fromPage{dialog.control(kFromPageArrows)};
    ShiftField xShift{dialog.control(kXShiftArrows), ShiftField::kHorizontal};
    ShiftField yShift{dialog.control(kYShiftArrows), ShiftField::kVertical};
};
using Setup = _BackgroundFormSetupContext;

void FollowApplyPages(Setup& setup)
{
    // The page to repeat from matters only for the third choice, so its label, range text and
    // field are enabled only then.
    const bool repeats = setup.dialog.value(kApplyPagesRadios) == kApplyOnceThenRepeat;
    setup.dialog.setEnabled({kFromPageLabel, kFromPageRangeText}, repeats);
    setup.fromPage.setEnabled(repeats);
}

void FollowUnits(Setup& setup)
{
    const bool inches = setup.dialog.value(kUnitsRadios) == kInchesRadio;
    // exchange stores the new unit and hands back the old one, so a click on the radio button that
    // is already chosen leaves the shifts untouched.
    if (std::exchange(setup.inches, inches) == inches)
        return;
    setup.xShift.convertTo(inches, ShiftField::Halves::ToEven);
    setup.yShift.convertTo(inches, ShiftField::Halves::ToEven);
}

void SyncToUI(Setup& setup, const BackgroundFormsOptions& options)
{
    constexpr Range kApplications{kApplyThroughoutJob, kApplyOnceThenRepeat};

    ModalDialog& dialog = setup.dialog;
    setup.formName.setValue(options.mergeWithString().value_or(""));
    dialog.enableOK(setup.formName.text().has_value());
    // A ticket may hold a number outside 1 to 3; a 0, for one, is shown as kApplyThroughoutJob.
    dialog.setValue(kApplyPagesRadios,
                    kApplications.contains(options.applyPagesFrom()) ? options.applyPagesFrom() : kApplyThroughoutJob);
    SetControlText(dialog.control(kFromPageRangeText),
                   Format("(%d-%d)", kRepeatFromPageRange.minimum, kRepeatFromPageRange.maximum));
    setup.fromPage.setRange(kRepeatFromPageRange);
    setup.fromPage.setValue(options.cyclePages());
    dialog.setValue(kUnitsRadios, options.inches() ? kInchesRadio : kMillimetersRadio);
    setup.xShift.show(options.xOffset(), options.inches());
    setup.yShift.show(options.yOffset(), options.inches());
    // Comes after the radio buttons are set, because it reads them.
    FollowApplyPages(setup);
}

void SyncFromUI(const Setup& setup, BackgroundFormsOptions* options)
{
    const SInt32 application = setup.dialog.value(kApplyPagesRadios);
    options->setMergeWithString(setup.formName.text());
    options->setUseExistingForm(kMergeWithExistingForm);
    options->setApplyPagesFrom(application);
    // The page to repeat from goes through the range check, and one outside 2 to 999999 leaves the
    // former cycle in place. The codes 0 and 1 lie outside that range and have to be forced.
    if (application == kApplyOnceThenRepeat)
        options->setCyclePages(setup.fromPage.value(), false);
    else
        options->setCyclePages(application == kApplyOnce ? kCycleOnce : kCycleThroughoutJob, true);
    options->setInches(setup.inches);
    options->setXOffset(setup.xShift.value());
    options->setYOffset(setup.yShift.value());
}

OSStatus Report(SInt16 dialogResult, SInt16* result)
{
    // When the setup is opened from the other dialog, it gets NULL here, as its button isn't
    // needed there.
    if (result)
        *result = dialogResult;
    return noErr;
}

}  // namespace

OSStatus RunModalCreateBackgroundFormSetup(CFBundleRef bundle, BackgroundFormsOptions* options, SInt16* result)
{
    ModalDialog dialog(bundle, kInterfaceFile, "SaveAs");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/job_types/db_saved_background_form_d.htm");
    HistoryComboBox name(dialog.control(kNewNameCombo),
                         {.bundle = bundle, .presets = BackgroundFormsMap, .historyKey = "savedForms"});
    name.setValue(options->useDocumentName() ? Value(BackgroundFormsMap[0].ticketValue)
                                             : Value(options->newFormString().value_or("")));
    dialog.enableOK(name.text() || name.preset());
    dialog.enableOKWhileTextIsEntered();
    dialog.onCommand(kCommandSetup, [&] { RunModalBackgroundFormSetup(bundle, options, nullptr); });

    const SInt16 dialogResult = dialog.run();
    if (dialogResult == kDialogOK) {
        // No typed text counts as the choice of the preset. The name is then stored as an empty
        // string, not as absent, so asTicket() still writes its key.
        options->setUseDocumentName(!name.text());
        options->setNewFormString(name.text().value_or(""));
        if (!name.saveHistory())
            ShowLocalizedCaution(bundle, "Form Name Unsaved Header", "Form Names Unwritable");
    }
    return Report(dialogResult, result);
}

OSStatus RunModalBackgroundFormSetup(CFBundleRef bundle, BackgroundFormsOptions* options, SInt16* result)
{
    ModalDialog dialog(bundle, kInterfaceFile, "Advanced");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("layout_watermark/db_background_form_d.htm");
    // Starts with the unit of the options, which is also the one that SyncToUI selects and shows;
    // FollowUnits compares the radio buttons against it.
    Setup setup{dialog, options->inches()};
    SyncToUI(setup, *options);
    dialog.enableOKWhileTextIsEntered();
    // Both handlers refer to setup, so it has to live until run() has returned.
    dialog.onCommand(kCommandApplyPages, [&] { FollowApplyPages(setup); });
    dialog.onCommand(kCommandUnits, [&] { FollowUnits(setup); });

    const SInt16 dialogResult = dialog.run();
    if (dialogResult == kDialogOK) {
        SyncFromUI(setup, options);
        if (!setup.formName.saveHistory())
            ShowLocalizedCaution(bundle, "Form Name Unsaved Header", "Form Names Unwritable");
    }
    return Report(dialogResult, result);
}
