// Tickets: the keyed values that describe a print job, its page format and its printer.
#pragma once

#include <string_view>

#include "platform/foundation/CFCollections.h"

using PMTicketRef = CFTypeOf<CFTypeID::Ticket>*;

constexpr OSStatus kPMKeyNotFound = -9589;

// In the print settings ticket.
constexpr char kPMJobNameKey[] = "com.apple.print.JobInfo.PMJobName";
constexpr char kPMDuplexingKey[] = "com.apple.print.PrintSettings.PMDuplexing";
constexpr char kPMCopyCollateKey[] = "com.apple.print.PrintSettings.PMCopyCollate";
constexpr char kPMLayoutNUpKey[] = "com.apple.print.PrintSettings.PMLayoutNUp";

// In the page format ticket.
constexpr char kPMOrientationKey[] = "com.apple.print.PageFormat.PMOrientation";
constexpr char kPMPaperInfoTicketKey[] = "com.apple.print.PaperInfoTicket";
enum PMOrientation : SInt32 { kPMPortrait = 1, kPMLandscape, kPMReversePortrait, kPMReverseLandscape };

// In the page format's paper information ticket. The rectangle is an array: top, left, bottom, right, in points.
constexpr char kPMPaperNameKey[] = "com.apple.print.PaperInfo.PMPaperName";
constexpr char kPMUnadjustedPaperRectKey[] = "com.apple.print.PaperInfo.PMUnadjustedPaperRect";

// In the printer information ticket.
constexpr char kPMMakeAndModelNameKey[] = "com.apple.print.PrinterInfo.PMMakeAndModelName";

PMTicketRef PMTicketCreate();

// Borrowed, until the item is replaced.
CFTypeRef PMTicketGetItem(PMTicketRef ticket, std::string_view key);
// The ticket that is the item of that key, or NULL.
PMTicketRef PMTicketGetTicket(PMTicketRef ticket, std::string_view key);
CFDictionaryRef PMTicketGetItems(PMTicketRef ticket);

// Retains `value` without copying it. `client` says who writes; no item is ever locked against another client.
OSStatus PMTicketSetItem(PMTicketRef ticket, std::string_view client, std::string_view key, CFTypeRef value);
OSStatus PMTicketDeleteItem(PMTicketRef ticket, std::string_view client, std::string_view key);

// The job's PPD choices: option keyword to choice keyword.
CFMutableDictionaryRef PMTicketGetPPDDict(PMTicketRef ticket);
