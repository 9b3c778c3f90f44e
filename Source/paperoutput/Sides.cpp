#include "paperoutput/Sides.h"

#include "paperoutput/PaperOutputKeys.h"
#include "services/ppd/PPD.h"

void WriteSides(const Ticket& ticket, SInt32 duplex)
{
    PPDSetCurrentChoice(ticket.ref(), kDuplexOption, PPDChoiceForTicketValue(kDuplexOption, duplex));
    ticket.set(kFinishingDuplexKey, duplex);
    ticket.set(kPMDuplexingKey, duplex);
}
