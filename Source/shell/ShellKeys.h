// The ticket keys that the shell itself writes.
#pragma once

#include "services/ticket/Ticket.h"

constexpr char kZUMTOptionsKey[] = "com.orvel.print.ZUMTOptions";
constexpr char kZUMTOptionAllKey[] = "ZUMTOptionAll";

// The job ticket options, the controller, and who prints from where.
void WriteShellKeys(const Ticket& settings);
