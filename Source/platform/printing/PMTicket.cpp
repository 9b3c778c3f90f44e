/*
 * Keeps a ticket's items and its PPD choices in two separate dictionaries, both made with the
 * ticket. Items are read and changed by key through ItemsOf, while the PPD choices are handed out
 * whole.
 */
#include "platform/printing/PMTicket.h"

namespace {

struct TicketContents final : CFTypeOf<CFTypeID::Ticket> {
    const Ref<CFMutableDictionaryRef> items = Adopt(CFDictionaryCreateMutable());
    const Ref<CFMutableDictionaryRef> ppdChoices = Adopt(CFDictionaryCreateMutable());
};

CFMutableDictionaryRef ItemsOf(PMTicketRef ticket)
{
    return ticket ? static_cast<TicketContents*>(ticket)->items.get() : nullptr;
}

}  // namespace

PMTicketRef PMTicketCreate()
{
    return new TicketContents;
}

CFTypeRef PMTicketGetItem(PMTicketRef ticket, std::string_view key)
{
    return CFDictionaryGetValue(ItemsOf(ticket), key);
}

// A ticket within a ticket is an ordinary item. CFCast works on the const type, so the const is
// taken off again.
PMTicketRef PMTicketGetTicket(PMTicketRef ticket, std::string_view key)
{
    return const_cast<PMTicketRef>(CFCast<const CFTypeOf<CFTypeID::Ticket>*>(PMTicketGetItem(ticket, key)));
}

// This is the ticket's own dictionary, not a copy, so later changes show in it.
CFDictionaryRef PMTicketGetItems(PMTicketRef ticket)
{
    return ItemsOf(ticket);
}

OSStatus PMTicketSetItem(PMTicketRef ticket, std::string_view client, std::string_view key, CFTypeRef value)
{
    // The client must be named but is not stored: two clients that set the same key share one
    // item.
    if (!ticket || client.empty() || !value)
        return paramErr;
    CFDictionarySetValue(ItemsOf(ticket), key, value);
    return noErr;
}

OSStatus PMTicketDeleteItem(PMTicketRef ticket, std::string_view client, std::string_view key)
{
    if (!ticket || client.empty())
        return paramErr;
    if (!PMTicketGetItem(ticket, key))
        return kPMKeyNotFound;
    CFDictionaryRemoveValue(ItemsOf(ticket), key);
    return noErr;
}

// The caller changes the ticket itself through this dictionary.
CFMutableDictionaryRef PMTicketGetPPDDict(PMTicketRef ticket)
{
    return ticket ? static_cast<TicketContents*>(ticket)->ppdChoices.get() : nullptr;
}
