// The skeleton of a panel of the shell. A panel's own file holds a context record, the steps that are its own, and a
// getter that hands out GetPanelInterface<its definition>.
#pragma once

#include <new>
#include <utility>

#include "platform/printing/PDEInterface.h"
#include "platform/toolbox/Controls.h"
#include "services/Conventions.h"
#include "services/ticket/Ticket.h"
#include "services/ui/EventHandlers.h"

// A table whose first three slots are empty.
using PanelInterface = PDEInterface;

// What every panel's context begins with. Prologue constructs the context and Terminate destroys it.
struct PanelContext {
    CFBundleRef bundle = CFBundleGetBundleWithIdentifier(kFeaturesBundleIdentifier);
    Ref<CFStringRef> title;
    Ref<CFStringRef> kind;
    ControlRef pane = nullptr;              // from Initialize on
    PMPrintSession printSession = nullptr;  // from Initialize on
    bool opened = false;                    // from the start of the first Open on
    EventHandlers handlers;

    // All panels share one window and their IDs collide, so a panel looks only inside its own pane.
    ControlRef control(ControlID id) const { return FindControlByID(pane, id); }
    Ticket settings() const { return Ticket::PrintSettings(printSession); }
};

// Only the title and the two halves of Sync must be given.
template <class Context>
struct PanelDefinition {
    const char* titleKey;
    FourCharCode creator = kShellSignature;
    OSStatus (*initialize)(Context&) = nullptr;  // before the ticket is first read
    OSStatus (*readTicket)(Context&, const Ticket&);
    OSStatus (*writeTicket)(Context&, const Ticket&);
    OSStatus (*build)(Context&) = nullptr;   // the first Open
    OSStatus (*reopen)(Context&) = nullptr;  // every later Open
    OSStatus (*close)(Context&) = nullptr;
};

// Gives a new context its title and kind, and both to the shell.
void NamePanel(PanelContext& context, const char* titleKey, CFStringRef* kind, CFStringRef* title);

template <class Context, const PanelDefinition<Context>& definition>
struct PanelCallbacks {
    static OSStatus Run(OSStatus (*step)(Context&), PMPDEContext context)
    {
        if (!context)
            return kPMInvalidPDEContext;
        return step ? step(*static_cast<Context*>(context)) : noErr;
    }

    static OSStatus Prologue(PMPDEContext* context, FourCharCode* creator, CFStringRef* kind, CFStringRef* title,
                             UInt32* maxHorizontal, UInt32* maxVertical)
    {
        auto* panel = new (std::nothrow) Context();
        if (!panel)
            return kPMInvalidPDEContext;
        NamePanel(*panel, definition.titleKey, kind, title);
        *context = panel;
        *creator = definition.creator;
        *maxHorizontal = *maxVertical = 0;
        return noErr;
    }

    static OSStatus Initialize(PMPDEContext context, PMPDEFlags*, PMPDERef, ControlRef pane, PMPrintSession session)
    {
        if (!context || !session)
            return kPMInvalidPDEContext;
        auto& panel = *static_cast<Context*>(context);
        panel.pane = pane;
        panel.printSession = session;
        const OSStatus status = Run(definition.initialize, context);
        return status == noErr ? Sync(context, session, true) : status;
    }

    static OSStatus Sync(PMPDEContext context, PMPrintSession session, bool reinitialize)
    {
        const Ticket ticket = Ticket::PrintSettings(session);
        if (!context || !ticket)
            return kPMInvalidPrintSession;
        auto& panel = *static_cast<Context*>(context);
        return reinitialize ? definition.readTicket(panel, ticket) : definition.writeTicket(panel, ticket);
    }

    static OSStatus GetSummaryText(PMPDEContext context, CFArrayRef* titles, CFArrayRef* summaries)
    {
        *titles = *summaries = nullptr;
        return context ? noErr : kPMInvalidPDEContext;
    }

    static OSStatus Open(PMPDEContext context)
    {
        const bool openedBefore = context && std::exchange(static_cast<Context*>(context)->opened, true);
        return Run(openedBefore ? definition.reopen : definition.build, context);
    }

    static OSStatus Close(PMPDEContext context) { return Run(definition.close, context); }

    static OSStatus Terminate(PMPDEContext context, OSStatus)
    {
        if (!context)
            return kPMInvalidPDEContext;
        delete static_cast<Context*>(context);
        return noErr;
    }
};

template <class Context, const PanelDefinition<Context>& definition>
OSStatus GetPanelInterface(PanelInterface** out)
{
    using Panel = PanelCallbacks<Context, definition>;
    static constexpr PDEInterfaceTable table{nullptr,
                                             nullptr,
                                             nullptr,
                                             Panel::Prologue,
                                             Panel::Initialize,
                                             Panel::Sync,
                                             Panel::GetSummaryText,
                                             Panel::Open,
                                             Panel::Close,
                                             Panel::Terminate};
    static PanelInterface interface = {&table};
    *out = &interface;
    return noErr;
}
