// The shell: the one pane that orvelfeatures shows in the print dialog, and the panels that it holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/plugin/Panel.h"
#include "services/ui/Images.h"

struct PanelEntry {
    PDEInterfaceTable table;
    PMPDEContext context;
    std::string title;
    SInt32 position;  // from 1; also its item in the pop-up
    ControlRef pane = nullptr;
};

struct PDEShellContext {
    CFBundleRef bundle = CFBundleGetBundleWithIdentifier(kFeaturesBundleIdentifier);
    Ref<CFStringRef> title;
    Ref<CFStringRef> kind;
    PMPrintSession printSession = nullptr;
    ControlRef parentPane = nullptr;
    bool opened = false;

    std::vector<Ref<CFBundleRef>> outsidePlugIns;  // that panels come from
    std::vector<PanelEntry> panels;
    SInt32 currentPanel = 1;  // which Open shows
    std::optional<ImageImportManager> images;

    EventHandlers handlers;      // until Terminate
    EventHandlers openHandlers;  // until Close

    ControlRef control(SInt32 id) const { return FindControlByID(parentPane, {kShellSignature, id}); }
};

// The numbers of the shell's controls.
constexpr SInt32 kShellView = 10;
constexpr SInt32 kSwitchingCover = 15;
constexpr SInt32 kPanelPopup = 16;
constexpr SInt32 kPanelContainer = 17;
constexpr SInt32 kPreviousPanelButton = 1966;
constexpr SInt32 kNextPanelButton = 1967;

// From Prologue to Terminate.
extern PDEShellContext* gContext;
extern const PDEInterfaceTable kShellCallbacks;

// Binds the panels that PanelInterfaces names, skipping any that is missing or fails.
void LoadBuiltInPanels(PDEShellContext& context);
// Calls the panel's Prologue and, when that succeeds, makes it the last panel.
void BindPanel(PDEShellContext& context, const PanelInterface* panel);

// Every panel, the one shown last coming last, so that its settings win. After writing, the shell adds its own keys.
OSStatus Sync(PMPDEContext context, PMPrintSession session, bool reinitialize);

// The panel being left writes the ticket, and all others read it.
void selectPanel(SInt32 position, PDEShellContext& context);

OSStatus pdeShellEventHandler(const Event& event, PDEShellContext& context);
