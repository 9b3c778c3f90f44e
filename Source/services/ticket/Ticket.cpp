/*
 * Finds a print session's tickets and reads and writes their items. The session holds a ticket as
 * a number, its address, which GetTicketFromSession turns back into a reference. A Ticket wraps
 * that reference, reading through its DictionaryView base and writing through the ticket calls
 * under its client's name.
 */
#include "services/ticket/Ticket.h"

#include "services/plugin/Hooks.h"

namespace {

Ticket TicketOf(PMPrintSession session, std::string_view key)
{
    // Must start as NULL, since the call leaves it alone when the session holds nothing; the
    // result is then a Ticket without keys.
    PMTicketRef ticket = nullptr;
    GetTicketFromSession(session, key, &ticket);
    return Ticket(ticket);
}

Ticket PaperInfo(PMPrintSession session)
{
    return Ticket(PMTicketGetTicket(Ticket::PageFormat(session).ref(), kPMPaperInfoTicketKey));
}

}  // namespace

OSStatus GetTicketFromSession(PMPrintSession session, std::string_view key, PMTicketRef* ticket)
{
    CFTypeRef datum = nullptr;
    const OSStatus status = PMSessionGetDataFromSession(session, key, &datum);
    // An address can need more than 32 bits, and AsInteger would read such a number as absent.
    if (const auto address = AsInteger64(datum))
        *ticket = reinterpret_cast<PMTicketRef>(*address);
    return status;
}

OSStatus GetTicketFromCurrentSession(std::string_view key, PMTicketRef* ticket)
{
    return GetTicketFromSession(GetCurrentPrintSession(), key, ticket);
}

Ticket::Ticket(PMTicketRef ticket, const char* client)
    : DictionaryView(PMTicketGetItems(ticket)), ticket(ticket), client(client)
{}

Ticket Ticket::PrintSettings(PMPrintSession session)
{
    return TicketOf(session, kPMPrintSettingsTicket);
}

Ticket Ticket::PageFormat(PMPrintSession session)
{
    return TicketOf(session, kPMPageFormatTicket);
}

Ticket Ticket::PrinterInfo(PMPrintSession session)
{
    return TicketOf(session, kPMPrinterInfoTicket);
}

OSStatus Ticket::set(std::string_view key, const Value& value) const
{
    // A missing ticket goes this way even with a NULL value, so that the caller gets the status of
    // PMTicketSetItem and not the noErr of a removal.
    if (value.get() || !ticket)
        return PMTicketSetItem(ticket, client, key, value.get());
    remove(key);
    return noErr;
}

OSStatus Ticket::setOrRemove(std::string_view key, const std::optional<std::string>& text) const
{
    // Only an absent text removes the key; an empty one is passed on as a string.
    return set(key, text ? Value(*text) : Value(CFTypeRef()));
}

void Ticket::remove(std::string_view key) const
{
    PMTicketDeleteItem(ticket, client, key);
}

std::optional<std::string> GetPageFormatPaperName(PMPrintSession session)
{
    return PaperInfo(session).string(kPMPaperNameKey);
}

std::optional<PaperSize> GetPageFormatPaperSize(PMPrintSession session)
{
    enum Edge { kTop, kLeft, kBottom, kRight, kEdgeCount };
    const auto edges = CFArrayGetValues(PaperInfo(session).array(kPMUnadjustedPaperRectKey));
    if (edges.size() != kEdgeCount)
        return std::nullopt;
    // The edges come as top, left, bottom, right, and one that is no number counts as 0. For -18,
    // -18, 774, 594 the width is 594 + 18 = 612 and the height 774 + 18 = 792.
    const auto edge = [&](Edge which) { return AsReal(edges[which]).value_or(0); };
    return PaperSize{edge(kRight) - edge(kLeft), edge(kBottom) - edge(kTop)};
}
