// The two halves of the Paper/Output panel's Sync.
#pragma once

#include "paperoutput/PaperOutputContext.h"

OSStatus ReadPaperOutputTicket(_PaperOutputContext& context, const Ticket& ticket);
OSStatus WritePaperOutputTicket(_PaperOutputContext& context, const Ticket& ticket);
