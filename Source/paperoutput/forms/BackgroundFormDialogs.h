// The dialogs for background forms. The options change only on OK; `result` may be NULL.
#pragma once

#include "paperoutput/forms/BackgroundFormsOptions.h"
#include "platform/foundation/CFBundle.h"

// The input history of the names of forms that jobs were merged with.
constexpr char kExistingFormsHistory[] = "existingForms";

// The name under which the job is saved as a form.
OSStatus RunModalCreateBackgroundFormSetup(CFBundleRef bundle, BackgroundFormsOptions* options, SInt16* result);

// The form that the job is merged with, the pages that get it, and its shift.
OSStatus RunModalBackgroundFormSetup(CFBundleRef bundle, BackgroundFormsOptions* options, SInt16* result);
