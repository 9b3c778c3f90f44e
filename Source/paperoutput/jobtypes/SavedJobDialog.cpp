/*
 * Lets the user choose whether a kept job is also printed, its name and its format. The controls
 * are set up first and then filled from the settings; after OK the settings are written, followed
 * by the history of names. The format popup also decides which picture the icon paints when it is
 * drawn.
 */
#include "paperoutput/jobtypes/SavedJobDialog.h"

#include <cstdio>

#include "services/ui/ComboBox.h"
#include "services/ui/Images.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr ControlID kSaveOptionRadios{kPDESignature, 2000};
constexpr ControlID kJobNameCombo{kPDESignature, 2002};
constexpr ControlID kFormatPopup{kPDESignature, 2004};
constexpr ControlID kFormatIcon{kPDESignature, 2018};

constexpr FourCharCode kCommandJobFormat = 'Qjbf';

constexpr _SettingMap JobFormatMap[] = {
    {"PrinterDefault", kUnset}, {"SinglePageTIFF", 1}, {"MultiPageTIFF", 2}, {"PDF", 3}};

// In the order of JobFormatMap.
constexpr const char* kFormatPictures[] = {"OutputColor_PrnDef.gif", "JobType_JobFormat_TIFF.gif",
                                           "JobType_JobFormat_MTIFF.gif", "JobType_JobFormat_PDF.gif"};

// The name becomes a file name on the printer.
Ref<CFCharacterSetRef> JobNameCharacters()
{
    auto characters = Adopt(CFCharacterSetCreateWithCharactersInString(""));
    // Printable ASCII and the upper part of Latin-1 are allowed. The forbidden characters have to
    // be removed after this, since the first range contains them.
    CFCharacterSetAddCharactersInRange(characters, U' ', U'~');
    CFCharacterSetAddCharactersInRange(characters, U'\u00A0', U'\u00FF');
    CFCharacterSetRemoveCharactersInString(characters, "\"*/:;<>?\\|");
    return characters;
}

void RestoreUIValuesFromData(ModalDialog& dialog, const HistoryComboBox& name, const JobTypeSettings& settings)
{
    // Whatever isn't kSaveAndPrint is shown as save only, so an unexpected value still selects a
    // button.
    dialog.setValue(kSaveOptionRadios, settings.saveDisposition == kSaveAndPrint ? kSaveAndPrint : kSaveOnly);
    name.setValue(settings.useJobName ? Value(kUseJobNamePreset) : Value(settings.savedJobName.value_or("")));
    dialog.enableOK(name.text() || name.preset());
    SetPopupButtonToTicketValue(dialog.control(kFormatPopup), settings.mediaType);
    std::fputs("Values restored.\n", stderr);
}

void SaveUIValuesToData(const ModalDialog& dialog, const HistoryComboBox& name, JobTypeSettings& settings)
{
    settings.saveDisposition = dialog.value(kSaveOptionRadios);
    settings.useJobName = !name.text();
    // With the preset chosen, the name typed earlier stays in the settings, and useJobName alone
    // marks the choice.
    if (name.text())
        settings.savedJobName = name.text();
    settings.mediaType = GetPopupButtonTicketValue(dialog.control(kFormatPopup));
}

}  // namespace

OSStatus RunModalSavedJobDialog(CFBundleRef bundle, JobTypeSettings& settings)
{
    ModalDialog dialog(bundle, "SavedJob", "withFormat");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/job_types/db_saved_job_d.htm");
    dialog.enableOKWhileTextIsEntered();
    HistoryComboBox name(dialog.control(kJobNameCombo), {.bundle = bundle,
                                                         .presets = JobNameMap,
                                                         .historyKey = "savedJobNames",
                                                         .allowedCharacters = JobNameCharacters()});
    // The popup needs its items before RestoreUIValuesFromData can select one.
    PopulatePopupButtonFromMap(bundle, dialog.control(kFormatPopup), JobFormatMap, kJobContextJob, kCommandJobFormat);
    dialog.handlers().install(dialog.control(kFormatIcon), {kEventControlDraw}, PictureHandler([&] {
                                  // The popup counts its items from 1: MultiPageTIFF is item 3 and
                                  // takes the picture at index 2. Both tables must keep the same
                                  // order and length.
                                  return PictureLayers{kFormatPictures[dialog.value(kFormatPopup) - 1]};
                              }));
    // The picture is picked while drawing, so a new format shows only once the icon is redrawn.
    dialog.onHit(kFormatPopup, [&] { InvalidateControl(dialog.control(kFormatIcon)); });
    RestoreUIValuesFromData(dialog, name, settings);

    if (dialog.run() == kDialogOK) {
        SaveUIValuesToData(dialog, name, settings);
        name.saveHistory();
    }
    return noErr;
}
