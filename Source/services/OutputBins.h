// The numbers of the output trays in the print settings ticket, which Paper/Output writes and a job ticket file
// carries.
#pragma once

#include "platform/Types.h"

enum OutputBin : SInt32 {
    kBinAuto = 1,
    kBinTop = 2,
    kBinFirstTop = 3,  // the top tray of the first device behind the printer, whichever that is
    kBinStacker = 4,
    kBinUpper = 5,  // the first stacker; a printer may also call it its center or bottom tray
    kBinLower = 6,  // the second stacker, and the main tray of a finisher behind a high capacity stacker
    kBinTopTray1 = 8,
    kBinTopTray2 = 9,
    kBinOtherStacker = 12,    // written as the stacker
    kBinStackerTopTray = 16,  // of a high capacity stacker
    kBinStackerMainTray = 17,
    kBinTopTray = 18,
    kBinFinisherTopTray = 20,  // of a finisher behind a high capacity stacker
    kBinStacker3 = 21,
    kBinFinisherSecondTray = 22,
};

// What the panel has until a ticket or the user names a tray. No item stands for it.
constexpr SInt32 kNoOutputDestinationChosen = 19;
