// The pop-up of output trays, and what the finisher and the finishing mean for it.
#pragma once

#include "paperoutput/finishing/FinishingSettings.h"
#include "platform/toolbox/Handles.h"
#include "services/OutputBins.h"

// Behind a high capacity stacker the finisher's trays have other numbers.
SInt32 OutputDestinationForFinisher(SInt32 destination);

// A job ticket's top and main tray are those of the first device behind the printer: here they become the trays of
// this printer. Other destinations stay as they are, and one that this printer lacks is left to the printer: unset, or
// the pop-up's first tray where it has no item for that.
SInt32 OutputDestinationOfFirstDevice(SInt32 destination);

// What a ticket's tray is on this printer: a job ticket's top tray of the first device becomes the one it stands for,
// and a tray that this printer lacks, or Printer Default where the pop-up has no such item, becomes what the pop-up
// shows for it. No tray chosen stays as it is.
SInt32 OutputDestinationOnThisPrinter(SInt32 destination);

// Takes either number of such a tray, and shows the first item for a destination that the printer does not list. Where
// several items stand for the tray, the one shown stays, or else the first is shown.
void ShowOutputDestination(ControlRef popup, SInt32 destination);

// The top tray takes nothing that is stapled, folded or offset. Answers false when it is selected all the same.
bool EnableOutputDestinations(ControlRef popup, const FinishingSettings& settings);
