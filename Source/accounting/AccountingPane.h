// The Accounting pane of the print dialog.
#pragma once

#include "accounting/AccountingContext.h"

// Into the parent pane.
OSStatus BuildAccountingPane(_AccountingContext& context);

// After the settings were read from the ticket. Also before the pane is built, since it settles those that clash.
void ShowAccountingSettings(_AccountingContext& context);
