#include "panels/jobnotes/JobNotesPreferences.h"

#include "services/Preferences.h"
#include "services/settings/Localization.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr char kPreferencesFile[] = "com.orvel.print.jobnotes.plist";
constexpr FourCharCode kSignature = 'Qjnp';

// Each preference by itself, so that what another dialog stored of the others stays.
constexpr struct {
    StoredKey key;
    ControlID checkbox;
    bool JobNotesPreferencesOptions::*flag;
} kPreferences[] = {
    {"useDocumentNameAsJobName", {kSignature, 9000}, &JobNotesPreferencesOptions::useDocumentNameAsJobName},
    {"useLoginNameAsSenderName", {kSignature, 9001}, &JobNotesPreferencesOptions::useLoginNameAsSenderName},
    {"useLoginNameAsRecipientName", {kSignature, 9002}, &JobNotesPreferencesOptions::useLoginNameAsRecipientName},
};

}  // namespace

JobNotesPreferencesOptions RetrieveJobNotesPreferences()
{
    const Dictionary file(CopyUserPreferences(kPreferencesFile));
    JobNotesPreferencesOptions options;
    for (const auto& preference : kPreferences)
        options.*preference.flag = file.integer(preference.key).value_or(1);
    return options;
}

namespace {

Ref<CFTypeRef> NumberOf(const JobNotesPreferencesOptions& options, bool JobNotesPreferencesOptions::*flag)
{
    return Adopt(CFNumberCreateWithInteger(options.*flag));
}

}  // namespace

bool StoreJobNotesPreferences(const JobNotesPreferencesOptions& options, const JobNotesPreferencesOptions& shown)
{
    std::vector<StoredChange> changes;
    for (const auto& preference : kPreferences) {
        StoredValue value(preference.key);
        value.remember(NumberOf(shown, preference.flag));
        changes.push_back(value.change(NumberOf(options, preference.flag)));
    }
    return ChangeUserPreferences(kPreferencesFile, changes);
}

OSStatus RunModalJobNotesPreferencesDialog(CFBundleRef bundle, JobNotesPreferencesOptions* options, SInt16* item)
{
    if (!options || !item)
        return paramErr;

    ModalDialog dialog(bundle, "JobNotes", "JobNotesPrefs");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("job_notes_d/db_preferences_d.htm");
    const JobNotesPreferencesOptions stored = RetrieveJobNotesPreferences();
    for (const auto& preference : kPreferences)
        dialog.setValue(preference.checkbox, stored.*preference.flag);

    *item = dialog.run();
    if (*item == kDialogOK) {
        for (const auto& preference : kPreferences)
            options->*preference.flag = dialog.value(preference.checkbox);
        if (!StoreJobNotesPreferences(*options, stored))
            ShowLocalizedCaution(bundle, "Job Notes Preferences Unsaved Header", "Job Notes Preferences Unwritable");
    }
    return noErr;
}
