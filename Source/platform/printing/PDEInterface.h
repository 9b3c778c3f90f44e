// What a print dialog and a print dialog extension agree on.
#pragma once

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFPlugIn.h"
#include "platform/foundation/CFValues.h"
#include "platform/printing/PMSession.h"
#include "platform/toolbox/Handles.h"

constexpr char kPrinterModuleTypeUUID[] = "BDB091F4-E57F-11D3-B5CC-0050E4603277";
constexpr char kDialogExtensionInterfaceUUID[] = "A996FD7E-B738-11D3-8519-0050E4603277";

// An extension has no context, or cannot set itself up.
constexpr OSStatus kPMInvalidPDEContext = -9530;

using PMPDEContext = void*;
using PMPDEFlags = UInt32;
using PMPDERef = const void*;

struct PMPlugInAPIVersion {
    UInt32 buildMajor;
    UInt32 buildMinor;
    UInt32 baseMajor;
    UInt32 baseMinor;
};

struct PDEInterfaceTable;

// What QueryInterface hands out for kDialogExtensionInterfaceUUID begins like this.
struct PDEInterface {
    const PDEInterfaceTable* table;
};

struct PDEInterfaceTable {
    OSStatus (*Retain)(PDEInterface* interface);
    OSStatus (*Release)(PDEInterface** interface);
    OSStatus (*GetAPIVersion)(PDEInterface* interface, PMPlugInAPIVersion* version);

    // `kind` and `title` stay the extension's, and last until Terminate.
    OSStatus (*Prologue)(PMPDEContext* context, FourCharCode* creator, CFStringRef* kind, CFStringRef* title,
                         UInt32* maxHorizontal, UInt32* maxVertical);
    OSStatus (*Initialize)(PMPDEContext context, PMPDEFlags* flags, PMPDERef host, ControlRef pane,
                           PMPrintSession session);
    // `reinitialize` is true for ticket to pane, false for pane to ticket.
    OSStatus (*Sync)(PMPDEContext context, PMPrintSession session, bool reinitialize);
    OSStatus (*GetSummaryText)(PMPDEContext context, CFArrayRef* titles, CFArrayRef* summaries);
    OSStatus (*Open)(PMPDEContext context);
    OSStatus (*Close)(PMPDEContext context);
    OSStatus (*Terminate)(PMPDEContext context, OSStatus status);
};
