// The extension's answers to the print dialog, and the factory through which that finds them.
#include <new>

#include "accounting/AccountingPane.h"
#include "accounting/AccountingPrompt.h"
#include "services/System.h"
#include "services/plugin/Factory.h"
#include "services/plugin/Hooks.h"
#include "services/settings/Localization.h"

namespace {

constexpr char kFactoryUUID[] = "A3F4D928-71B6-4C05-8E2D-0B9C64E1F7A5";
constexpr char kKind[] = "com.orvel.print.pde.AccountingKind";
constexpr UInt32 kPaneWidth = 150;
constexpr UInt32 kPaneHeight = 378;

_AccountingContext& ContextOf(PMPDEContext context)
{
    // The host only carries this pointer around; it is the object that Prologue allocated. Callers
    // must rule out null first, as there is no reference to give for it.
    return *static_cast<_AccountingContext*>(context);
}

// Each system sends both the hit and the command; acting on one of them runs the step once.
bool IsPrint(const Event& event, const _AccountingContext& context)
{
    if (RunningOn105OrLater())
        return event.command.commandID == kHICommandOK;
    return event.type == kEventControlHit &&
           event.control == GetWindowDefaultButton(GetControlOwner(context.parentPane));
}

OSStatus HelpEventHandler(const Event& event, _AccountingContext& context)
{
    return event.command.commandID == kHICommandHelp ? DisplayAccountingHelp(context) : eventNotHandledErr;
}

OSStatus accountingEventHandler(const Event& event, _AccountingContext& context)
{
    if (!IsPrint(event, context))
        return HelpEventHandler(event, context);
    // The ticket may have changed since the last Sync, and the choice of system on the next line
    // has to rest on what it holds now.
    ReadAccountingTicketIfChanged(context, Ticket::PrintSettings(GetCurrentPrintSession()));
    // With accounting off, the help handler declines the Print command with eventNotHandledErr,
    // and printing goes on.
    return context.system != kAccountingNone ? RunModalAccountingDialog(context) : HelpEventHandler(event, context);
}

OSStatus Prologue(PMPDEContext* context, FourCharCode* creator, CFStringRef* kind, CFStringRef* title,
                  UInt32* maxHorizontal, UInt32* maxVertical)
{
    OrvelPDEProlog(context, creator, kind, title, maxHorizontal, maxVertical);
    *context = new (std::nothrow) _AccountingContext();
    // The allocation answers null instead of throwing, since an exception must not leave through
    // the callback table. The host then calls Terminate with a null context, which that function
    // turns away before the delete.
    if (!*context)
        return kPMInvalidPDEContext;

    // The context holds on to both strings, because the host receives bare references that are
    // good only as long as something owns them.
    _AccountingContext& accounting = ContextOf(*context);
    *title = accounting.title = Adopt(CFStringCreate(Localized(accounting.bundle, "Accounting")));
    *kind = accounting.kind = Adopt(CFStringCreate(kKind));
    *creator = kExtensionCreator;
    *maxHorizontal = kPaneWidth;
    *maxVertical = kPaneHeight;
    return noErr;
}

OSStatus Sync(PMPDEContext context, PMPrintSession session, bool reinitialize)
{
    OrvelPDESync(context, session, reinitialize);
    const Ticket ticket = Ticket::PrintSettings(session);
    if (!context || !ticket)
        return kPMInvalidPrintSession;
    // An ordinary Sync saves our settings, but first takes over what another extension put into
    // the ticket; the other order would overwrite it.
    if (!reinitialize) {
        if (ReadAccountingTicketIfChanged(ContextOf(context), ticket))
            ShowAccountingSettings(ContextOf(context));
        // Comes after ShowAccountingSettings, which settles clashing settings, so the ticket gets
        // the settled values. With prompting and accounting on, for instance, an imported group
        // account is written back as the default group account.
        return WriteAccountingTicket(ContextOf(context), ticket);
    }
    // A reinitializing Sync goes one way: the ticket replaces our settings, and nothing is written
    // to it.
    ReadAccountingTicket(ContextOf(context), ticket);
    ShowAccountingSettings(ContextOf(context));
    return noErr;
}

OSStatus Initialize(PMPDEContext context, PMPDEFlags* flags, PMPDERef host, ControlRef pane, PMPrintSession session)
{
    OrvelPDEInitialize(context, flags, host, pane, session);
    if (!context || !session)
        return noErr;

    _AccountingContext& accounting = ContextOf(context);
    accounting.parentPane = pane;
    // Not only from Open on: the alert at Print has a picture too, and may come first.
    accounting.images.emplace(CFBundleGetResourcesPath(accounting.bundle));
    // This full read also fills the snapshot with which the later conditional reads compare.
    Sync(context, session, true);
    // Installed on the window, because the Print button lies outside our pane. These handlers stay
    // until Terminate, so Print is caught even if the user never opens the pane.
    accounting.handlers.install(GetControlOwner(pane), {kEventControlHit, kEventCommandProcess}, accountingEventHandler,
                                accounting);
    return noErr;
}

OSStatus Open(PMPDEContext context)
{
    OrvelPDEOpen(context);
    if (!context)
        return kPMInvalidPDEContext;

    // While the pane is shown, Help is ours before any other extension's.
    _AccountingContext& accounting = ContextOf(context);
    accounting.openHandlers.install(GetControlOwner(accounting.parentPane), {kEventCommandProcess}, HelpEventHandler,
                                    accounting);
    // Read before the view is looked at: a pane built just below shows the new values by itself,
    // while one that exists already needs the explicit refresh.
    const bool hasChanged = ReadAccountingTicketIfChanged(accounting, Ticket::PrintSettings(GetCurrentPrintSession()));
    if (!accounting.view)
        return BuildAccountingPane(accounting);
    if (hasChanged)
        ShowAccountingSettings(accounting);
    return noErr;
}

OSStatus Close(PMPDEContext context)
{
    OrvelPDEClose(context);
    if (!context)
        return kPMInvalidPDEContext;
    // Only the Help handler of the open pane goes. The one that waits for Print has to work while
    // another pane is shown.
    ContextOf(context).openHandlers.removeAll();
    return noErr;
}

OSStatus Terminate(PMPDEContext context, OSStatus status)
{
    OrvelPDETerminate(context, status);
    if (!context)
        return kPMInvalidPDEContext;
    // The handlers refer to this context and are owned by it, so both end together.
    delete &ContextOf(context);
    return noErr;
}

// Filled by position, so the order must follow the fields of PDEInterfaceTable.
constexpr PDEInterfaceTable kCallbacks{nullptr, nullptr, nullptr,  Prologue, Initialize, Sync, OrvelPDEGetSummaryText,
                                       Open,    Close,   Terminate};

}  // namespace

BUNDLE_EXPORT void* AccountingPluginFactory(CFAllocatorRef, CFUUIDRef typeID)
{
    return CreatePDEFactoryInstance(typeID, kFactoryUUID, kCallbacks);
}
