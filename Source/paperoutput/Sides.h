// One-sided or two-sided printing, which the ticket says in three places.
#pragma once

#include "services/ticket/Ticket.h"

// In the PPD.
constexpr char kDuplexOption[] = "Duplex";

void WriteSides(const Ticket& ticket, SInt32 duplex);
