/*
 * Writes a choice of sides to its three places in the ticket, and holds the process-wide record of
 * the sides from before a booklet.
 */
#include "paperoutput/Sides.h"

#include <utility>

#include "paperoutput/PaperOutputKeys.h"
#include "services/ppd/PPD.h"

namespace {

// One print dialog at a time runs in a process.
std::optional<SInt32> sidesBeforeBooklet;

}  // namespace

void WriteSides(const Ticket& ticket, SInt32 duplex)
{
    PPDSetCurrentChoice(ticket.ref(), kDuplexOption, PPDChoiceForTicketValue(kDuplexOption, duplex));
    ticket.set(kFinishingDuplexKey, duplex);
    ticket.set(kPMDuplexingKey, duplex);
}

void RememberSidesBeforeBooklet(SInt32 duplex)
{
    if (!sidesBeforeBooklet)
        sidesBeforeBooklet = duplex;
}

std::optional<SInt32> TakeSidesBeforeBooklet()
{
    // Empties the record as it hands it over, so the next booklet starts a new one.
    return std::exchange(sidesBeforeBooklet, std::nullopt);
}

void ForgetSidesBeforeBooklet()
{
    sidesBeforeBooklet.reset();
}
