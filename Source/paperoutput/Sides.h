// One-sided or two-sided printing, which the ticket says in three places.
#pragma once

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
