// The two dialogs that edit a booklet's settings. They change only on OK.
#pragma once

#include "paperoutput/booklet/BookletSettings.h"

struct SquareFoldAndTrim;

constexpr OSStatus kBookletDialogCancelled = -1;

// Also opens the square fold and trim dialogs, whose results reach `trimmer` at once.
OSStatus RunModalBookletCreationDialog(_BookletCreationParams* params, SquareFoldAndTrim* trimmer);

// Offers finishing only when the printer can make booklets.
OSStatus RunModalBookletOptionsDialog(_BookletCreationParams* params);
