// The state of the accounting extension, one for each print dialog.
#pragma once

#include <optional>
#include <string>

#include "accounting/AccountingKeys.h"
#include "services/settings/SettingMap.h"
#include "services/ticket/Ticket.h"
#include "services/ui/EventHandlers.h"
#include "services/ui/Images.h"

constexpr char kAccountingBundleIdentifier[] = "com.orvel.print.pde.Accounting_K7A1_K7A2_K7A3_K7A4_K7A5kwj";
constexpr char kAccountingInterfaceFile[] = "Accounting";
constexpr FourCharCode kAccountingSignature = 'ORVa';

// The first has no account ID.
enum AccountType : SInt32 { kDefaultGroupAccount = 1, kGeneralAccount, kGroupAccount };

inline constexpr _SettingMap AccountingTypeMap[] = {
    {"Default Group Account", kDefaultGroupAccount},
    {"General Account", kGeneralAccount},
    {"Group Account", kGroupAccount},
};

// Never to be logged.
struct AccountingIDs {
    std::string user;
    std::string account;
};

// In bytes, of an ID that is kept as a default.
constexpr size_t kLongestDefaultID = 79;

struct _AccountingContext {
    CFBundleRef bundle = CFBundleGetBundleWithIdentifier(kAccountingBundleIdentifier);
    Ref<CFStringRef> title;
    Ref<CFStringRef> kind;

    SInt32 system = kAccountingNone;
    SInt32 accountType = kDefaultGroupAccount;
    bool promptForEveryJob = true;
    bool maskUserID = true;
    bool maskAccountID = true;
    bool auxiliaryInterface = false;  // a card reader, say, on the printer
    bool enterAtDevice = false;
    AccountingIDs enteredIDs;  // in the last prompt
    AccountingIDs defaultIDs;
    Dictionary seenInTicket;  // our keys as we last read or wrote them

    ControlRef parentPane = nullptr;
    ControlRef view = nullptr;  // from the first Open on
    Rect accountIDLabelBounds;  // where device accounting has them
    Rect accountIDFieldBounds;
    std::optional<ImageImportManager> images;

    EventHandlers handlers;      // until Terminate
    EventHandlers openHandlers;  // until Close

    ControlRef control(SInt32 id) const { return FindControlByID(view, {kAccountingSignature, id}); }
    bool prompts() const { return promptForEveryJob || auxiliaryInterface; }
    bool leavesIDsToDevice() const { return auxiliaryInterface && enterAtDevice; }
    // Network accounting always wants one, whatever the account type that its pane hides.
    bool needsAccountID() const { return system != kAccountingDevice || accountType != kDefaultGroupAccount; }
};

void ReadAccountingTicket(_AccountingContext& context, const Ticket& ticket);
OSStatus WriteAccountingTicket(_AccountingContext& context, const Ticket& ticket);
// Another extension may change our keys, as a job ticket import does; then what the ticket holds is the job's. Answers
// whether it did.
bool ReadAccountingTicketIfChanged(_AccountingContext& context, const Ticket& ticket);

// Opens our page in the help book of orvelfeatures; paramErr when that extension is not there.
OSStatus DisplayAccountingHelp(const _AccountingContext& context);
