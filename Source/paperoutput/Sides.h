// One-sided or two-sided printing, which the ticket says in three places.
#pragma once

#include <optional>

#include "paperoutput/PaperOutputKeys.h"
#include "services/settings/SettingMap.h"
#include "services/ticket/Ticket.h"

// In the PPD.
constexpr char kDuplexOption[] = "Duplex";

inline constexpr KeywordRow kDuplexPictures[] = {
    {"2SidedPrinting_1Sided.gif", kSimplex},
    {"2SidedPrinting_2Sided.gif", kDuplexLongEdge},
    {"2SidedPrinting_2SidedFlip.gif", kDuplexShortEdge},
};

void WriteSides(const Ticket& ticket, SInt32 duplex);

// A booklet is printed on both sides, flipped on the short edge. Paper/Output and Booklet/Watermark can each switch
// its layout on and off, so they keep one record of the job's own sides from before it came on: whichever panel
// switches the layout off gives back what either of them saw when it was switched on.
void RememberSidesBeforeBooklet(SInt32 duplex);  // keeps an earlier record
std::optional<SInt32> TakeSidesBeforeBooklet();
void ForgetSidesBeforeBooklet();
