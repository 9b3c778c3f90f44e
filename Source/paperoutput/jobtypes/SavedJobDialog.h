// The dialog for a job that the printer is to keep: whether it is printed too, its name and its format.
#pragma once

#include "paperoutput/PaperOutputContext.h"

// The settings change only on OK.
OSStatus RunModalSavedJobDialog(CFBundleRef bundle, JobTypeSettings& settings);
