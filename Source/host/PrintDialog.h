// The print dialog: the printer's name, a pop-up of the extensions' panes, the pane, and Help, Cancel and Print.
#pragma once

#include "host/Installation.h"
#include "host/Options.h"
#include "host/PrintJob.h"
#include "platform/toolbox/Handles.h"

constexpr ControlID kPanePopupID{'host', 1};
constexpr ControlID kPrinterNameID{'host', 2};

// Marks the extension's item in the pane pop-up; never 0.
SInt32 PaneRefCon(const KnownExtension& extension);

// Loads the extensions, runs the dialog, unloads them, and after Print writes the ticket. Needs an Application.
// Throws HostError.
ExitStatus RunPrintDialog(const PrintJob& job, const Options& options);
