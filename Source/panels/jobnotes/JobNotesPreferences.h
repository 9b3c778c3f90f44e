// Whether a job that has no job notes yet starts on the presets, and the dialog that asks.
#pragma once

#include "platform/foundation/CFBundle.h"

struct JobNotesPreferencesOptions {
    bool useDocumentNameAsJobName = true;
    bool useLoginNameAsSenderName = true;
    bool useLoginNameAsRecipientName = true;
};

JobNotesPreferencesOptions RetrieveJobNotesPreferences();
// Stores what differs from what the user was shown, and answers whether that reached the file.
bool StoreJobNotesPreferences(const JobNotesPreferencesOptions& options, const JobNotesPreferencesOptions& shown);

// Starts from the preferences file. OK writes both the file and `*options`.
OSStatus RunModalJobNotesPreferencesDialog(CFBundleRef bundle, JobNotesPreferencesOptions* options, SInt16* item);
