// The pop-up of output trays, and what the finisher and the finishing mean for it.
#pragma once

#include "paperoutput/finishing/FinishingSettings.h"
#include "platform/toolbox/Handles.h"

// The ticket's numbers of the trays.
enum OutputBin : SInt32 {
    kBinAuto = 1,
    kBinTop = 2,
    kBinFirstTop = 3,  // the top tray of the first device behind the printer, whichever that is
    kBinStacker = 4,
    kBinLower = 6,
    kBinStackerTopTray = 16,  // of a high capacity stacker
    kBinStackerMainTray = 17,
    kBinTopTray = 18,
    kBinFinisherTopTray = 20,  // of a finisher behind a high capacity stacker
};

// What the panel has until a ticket or the user names a tray. No item stands for it.
constexpr SInt32 kNoOutputDestinationChosen = 19;

// Behind a high capacity stacker the finisher's trays have other numbers.
SInt32 OutputDestinationForFinisher(SInt32 destination);

// A job ticket's top and main tray are those of the first device behind the printer: here they become the trays of
// this printer. Other destinations stay as they are, and one that this printer lacks is left to the printer (unset).
SInt32 OutputDestinationOfFirstDevice(SInt32 destination);

// What a ticket's tray is on this printer: a job ticket's top tray of the first device becomes the one it stands for,
// and a tray that this printer lacks is left to the printer (unset), as its pop-up shows it. Printer Default and no
// tray chosen stay as they are.
SInt32 OutputDestinationOnThisPrinter(SInt32 destination);

// Takes either number of such a tray, and shows the first item for a destination that the printer does not list.
void ShowOutputDestination(ControlRef popup, SInt32 destination);

// The top tray takes nothing that is stapled, folded or offset. Answers false when it is selected all the same.
bool EnableOutputDestinations(ControlRef popup, const FinishingSettings& settings);
