// The way from a print session to its tickets.
#pragma once

#include <optional>
#include <string>

#include "platform/printing/PMSession.h"
#include "services/ticket/Values.h"

// Who writes an item.
constexpr char kPrintingManagerClient[] = "com.orvel.printingmanager";
constexpr char kShellClient[] = "Q";

// Leaves `*ticket` alone, and answers noErr, when the session holds nothing under the key.
OSStatus GetTicketFromSession(PMPrintSession session, std::string_view key, PMTicketRef* ticket);
OSStatus GetTicketFromCurrentSession(std::string_view key, PMTicketRef* ticket);

// A borrowed ticket, read like a dictionary and written as one client. A missing ticket has no keys and refuses
// writes. What it holds is shared: to change a dictionary in it, copy that (Dictionary::CopyOf) and set the copy.
class Ticket : public DictionaryView {
public:
    explicit Ticket(PMTicketRef ticket = nullptr, const char* client = kPrintingManagerClient);

    static Ticket PrintSettings(PMPrintSession session);
    static Ticket PageFormat(PMPrintSession session);
    static Ticket PrinterInfo(PMPrintSession session);

    // The same ticket, written by another client.
    Ticket as(const char* otherClient) const { return Ticket(ticket, otherClient); }
    PMTicketRef ref() const { return ticket; }

    // A NULL value removes the key.
    OSStatus set(std::string_view key, const Value& value) const;
    OSStatus setOrRemove(std::string_view key, const std::optional<std::string>& text) const;
    void remove(std::string_view key) const;

private:
    PMTicketRef ticket;
    const char* client;
};

// In points, as the paper stands upright.
struct PaperSize {
    double width;
    double height;
};

// The paper of the page format: its name ("iso-a4") and its size.
std::optional<std::string> GetPageFormatPaperName(PMPrintSession session);
std::optional<PaperSize> GetPageFormatPaperSize(PMPrintSession session);
