// The window that grows from one row to a column of pictures, each with its radio button.
#pragma once

#include <string>
#include <vector>

#include "services/ui/ModalDialog.h"
#include "services/ui/RadioButtons.h"

struct FinishingDialogRow {
    SInt32 radioID;
    const char* titleKey;
    std::string picture;  // drawn over a plain sheet
    SInt32 value;
};

struct FinishingDialogSpec {
    const char* titleKey;
    const char* helpPage;  // NULL when it has none
    std::vector<FinishingDialogRow> rows;
};

// Lays out `dialog`, which holds the window "Template" of "Finishing", and answers the radio buttons of its rows.
RadioButtons CreateFinishingDialog(ModalDialog& dialog, const FinishingDialogSpec& spec);
