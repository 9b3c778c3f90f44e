// The pop-up of output trays, and what the finisher and the finishing mean for it.
#pragma once

#include "paperoutput/finishing/FinishingSettings.h"
#include "platform/toolbox/Handles.h"

// What the panel has until a ticket or the user names a tray. No item stands for it.
constexpr SInt32 kNoOutputDestinationChosen = 19;

// Behind a high capacity stacker the finisher's trays have other numbers.
SInt32 OutputDestinationForFinisher(SInt32 destination);

// Takes either number of such a tray, and shows the first item for a destination that the printer does not list.
void ShowOutputDestination(ControlRef popup, SInt32 destination);

// The top tray takes nothing that is stapled, folded or offset. Answers false when it is selected all the same.
bool EnableOutputDestinations(ControlRef popup, const FinishingSettings& settings);
