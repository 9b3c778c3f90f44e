// The two halves of the Paper/Output panel's Sync.
#pragma once

#include "paperoutput/PaperOutputContext.h"

// The PPD's option for two-sided printing.
constexpr char kDuplexOption[] = "Duplex";

OSStatus ReadPaperOutputTicket(_PaperOutputContext& context, const Ticket& ticket);
OSStatus WritePaperOutputTicket(_PaperOutputContext& context, const Ticket& ticket);
