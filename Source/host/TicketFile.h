// Ticket files: one XML property list of the ticket's keys, with its PPD dictionary under "PPDChoices".
#pragma once

#include <string>

#include "platform/printing/PMTicket.h"

// Who the print dialog's own ticket items are from.
constexpr char kHostClient[] = "print-dialog";

// What the file would hold.
Ref<CFDictionaryRef> TicketAsDictionary(PMTicketRef ticket);

// Both throw HostError. An empty path writes to standard output. A ticket may hold account codes and passcodes, so
// its file is readable by its owner only.
void ReadTicketFile(const std::string& path, PMTicketRef ticket);
void WriteTicketFile(const std::string& path, PMTicketRef ticket);
// Whether WriteTicketFile could write there now, so that a bad path is found before the user has made the settings.
void CheckTicketDestination(const std::string& path);
