/*
 * Carries the accounting settings between the print ticket and the context. Reading turns missing
 * or impossible values into defaults, and writing picks which pair of IDs the job gets. Reading
 * and writing both end by storing a snapshot of our keys as the ticket then holds them. The
 * conditional read compares the ticket with that snapshot first, and leaves the context alone when
 * they agree.
 */
#include "accounting/AccountingContext.h"

#include "platform/foundation/Text.h"
#include "platform/toolbox/Windows.h"
#include "services/System.h"
#include "services/plugin/Factory.h"

namespace {

constexpr char kAccountingClient[] = "com.duzevire.printingmanager";

// Reading and writing both walk this table, so a row serves both directions. Its key must also
// stand in AccountingKeysIn, or a change to that key alone goes unnoticed.
constexpr struct {
    const char* key;
    bool _AccountingContext::*flag;
    bool whenAbsent;
} kFlags[] = {
    {kAccountingPromptKey, &_AccountingContext::promptForEveryJob, true},
    {kAccountingMaskUserIDKey, &_AccountingContext::maskUserID, true},
    {kAccountingMaskAccountIDKey, &_AccountingContext::maskAccountID, true},
    {kAccountingEnterAtDeviceKey, &_AccountingContext::enterAtDevice, false},
    {kAccountingAuxiliaryInterfaceKey, &_AccountingContext::auxiliaryInterface, false},
};

// The first choice stands in for a value that is none.
SInt32 ReadChoice(const Ticket& ticket, const char* key, Range choices)
{
    // For the system, whose choices run from 1 to 3, a stored 7 becomes 1, kAccountingNone; so
    // does a missing key.
    const SInt32 value = ticket.integer(key).value_or(choices.minimum);
    return choices.contains(value) ? value : choices.minimum;
}

void ReadID(const Ticket& ticket, const char* key, std::string* id)
{
    // Without the key, the ID keeps the value it had before.
    if (const auto stored = ticket.string(key))
        *id = FirstBytes(*stored, kLongestDefaultID);
}

Dictionary AccountingKeysIn(const Ticket& ticket)
{
    Dictionary keys;
    for (const char* key :
         {kAccountingSystemKey, kAccountingUserIDKey, kAccountingAccountIDKey, kAccountingAccountTypeKey,
          kAccountingPromptKey, kAccountingMaskUserIDKey, kAccountingMaskAccountIDKey, kAccountingEnterAtDeviceKey,
          kAccountingAuxiliaryInterfaceKey}) {
        // A missing key stays out of the dictionary, so a key that appears or disappears counts as
        // a change too.
        if (CFTypeRef value = ticket.value(key))
            keys.set(key, Value(value));
    }
    return keys;
}

}  // namespace

void ReadAccountingTicket(_AccountingContext& context, const Ticket& ticket)
{
    context.system = ReadChoice(ticket, kAccountingSystemKey, {kAccountingNone, kAccountingNetwork});
    context.accountType = ReadChoice(ticket, kAccountingAccountTypeKey, {kDefaultGroupAccount, kGroupAccount});
    for (const auto& [key, flag, whenAbsent] : kFlags)
        context.*flag = ticket.integer(key).value_or(whenAbsent);
    if (!context.promptForEveryJob) {
        ReadID(ticket, kAccountingUserIDKey, &context.defaultIDs.user);
        ReadID(ticket, kAccountingAccountIDKey, &context.defaultIDs.account);
    }
    context.seenInTicket = AccountingKeysIn(ticket);
}

bool ReadAccountingTicketIfChanged(_AccountingContext& context, const Ticket& ticket)
{
    if (CFEqual(AccountingKeysIn(ticket).get(), context.seenInTicket.get()))
        return false;
    ReadAccountingTicket(context, ticket);
    // A job that comes with its IDs keeps them where the user is asked for them at Print too: the prompt offers them.
    if (context.promptForEveryJob) {
        ReadID(ticket, kAccountingUserIDKey, &context.defaultIDs.user);
        ReadID(ticket, kAccountingAccountIDKey, &context.defaultIDs.account);
        // WriteAccountingTicket takes the entered IDs when prompting is on. Without this copy, the
        // write that follows in Sync would replace the job's IDs with those of the last prompt.
        context.enteredIDs = context.defaultIDs;
    }
    return true;
}

OSStatus WriteAccountingTicket(_AccountingContext& context, const Ticket& settings)
{
    const Ticket ticket = settings.as(kAccountingClient);
    const OSStatus status = ticket.set(kAccountingSystemKey, context.system);

    // With prompting off, an auxiliary interface and "enter now" chosen, the user still typed the
    // IDs at Print, so those are written and not the defaults.
    const bool wereEntered = context.promptForEveryJob || (context.auxiliaryInterface && !context.enterAtDevice);
    const AccountingIDs& ids = wereEntered ? context.enteredIDs : context.defaultIDs;
    ticket.set(kAccountingUserIDKey, ids.user);
    ticket.set(kAccountingAccountIDKey, ids.account);
    ticket.set(kAccountingAccountTypeKey, context.accountType);
    for (const auto& row : kFlags)
        ticket.set(row.key, SInt32{context.*row.flag});
    // Taken after the last set, so that our own write does not look like another extension's
    // change at the next read.
    context.seenInTicket = AccountingKeysIn(ticket);
    return status;
}

OSStatus DisplayAccountingHelp(const _AccountingContext& context)
{
    ControlRef printButton = GetWindowDefaultButton(GetControlOwner(context.parentPane));
    const auto helpBundle = static_cast<CFBundleRef>(GetControlPointerProperty(printButton, kFeaturesBundleProperty));
    return DisplayHelp(helpBundle, "Mac_topics/M_accounting_dialog.htm");
}
