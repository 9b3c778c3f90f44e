// What happens when the user presses Print with an accounting system chosen.
#pragma once

#include "accounting/AccountingContext.h"

constexpr OSStatus kAccountingCancelledErr = -12345678;

// Asks for the IDs, or checks the default ones. eventNotHandledErr lets the job print; any other answer stops it.
OSStatus RunModalAccountingDialog(_AccountingContext& context);
