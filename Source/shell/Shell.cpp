// The shell's answers to the print dialog, and the factory through which that finds them.
#include "shell/Shell.h"

#include <cstdio>

#include "jobticket/import/DeviceProfile.h"
#include "platform/toolbox/Help.h"
#include "platform/toolbox/InterfaceFile.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/Windows.h"
#include "services/System.h"
#include "services/plugin/Factory.h"
#include "services/plugin/Hooks.h"
#include "services/ppd/InstallableOptions.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/InterfaceWindow.h"
#include "shell/DeviceURI.h"
#include "shell/PDESync.h"
#include "stock/printer/MediaTask.h"

// The dialog gets the same pointer as its context. This copy serves callers such as PDESync, which
// are given none.
PDEShellContext* gContext = nullptr;

namespace {

constexpr char kFactoryUUID[] = "6E0B7C52-3D1A-4F8B-9A47-52C1D0E8B314";
constexpr char kInterfaceFile[] = "PDE_Shell";
constexpr char kInterfaceWindow[] = "Window";
constexpr FourCharCode kPanelPaneSignature = 'QSgb';
constexpr UInt32 kPaneWidth = 540;
constexpr UInt32 kPaneHeight = 491;

OSStatus RefuseToInitialize(const char* failedCall)
{
    std::fprintf(stderr, "Initialize()::%s() failed.\n", failedCall);
    return kPMInvalidPDEContext;
}

OSStatus RegisterMyHelpBook(const PDEShellContext& shell)
{
    return AHRegisterHelpBook(shell.bundle);
}

void JoinPrintDialog(PDEShellContext& shell)
{
    WindowRef window = GetControlOwner(shell.parentPane);
    // The property hangs on the dialog's button, not on a control of the shell, so Terminate has
    // to remove it.
    SetControlPointerProperty(GetWindowDefaultButton(window), kFeaturesBundleProperty, shell.bundle);
    RegisterMyHelpBook(shell);

    // The handlers get a reference to the shell, so they must be gone before it is. Those in
    // shell.handlers last as long as the context itself.
    const auto install = [&](EventTargetRef target) {
        shell.handlers.install(target, {kEventControlHit, kEventCommandProcess}, pdeShellEventHandler, shell);
    };
    // Later systems need one handler on the window. Earlier ones get it on the two buttons that
    // end the dialog.
    if (RunningOn105OrLater()) {
        install(window);
    } else {
        install(GetWindowDefaultButton(window));
        install(GetWindowCancelButton(window));
    }
}

void InitializePanels(PDEShellContext& shell, Rect paneBounds, PMPDEFlags* flags, PMPDERef host)
{
    for (PanelEntry& panel : shell.panels) {
        panel.pane = CreateControl(shell.parentPane, ControlKind::UserPane, paneBounds);
        if (!panel.pane)
            continue;
        SetControlID(panel.pane, {kPanelPaneSignature, panel.position});
        // Hidden until selectPanel shows one of them.
        SetControlVisible(panel.pane, false);
        panel.table.Initialize(panel.context, flags, host, panel.pane, shell.printSession);
    }
}

void ShowButtonImage(ControlRef button, const char* fileName)
{
    CGImageRef image = ImageImportManager::imageForFilename(fileName);
    SetControlImage(button, image);
    // A button whose image is missing is hidden.
    SetControlVisible(button, image);
}

// False when the interface file has no view for the shell.
bool BuildShellView(PDEShellContext& shell)
{
    LoadViewCentered(shell.bundle, kInterfaceFile, kInterfaceWindow, {kShellSignature, kShellView}, shell.parentPane);
    ControlRef view = shell.control(kShellView);
    if (!view)
        return false;
    // Moves the view right only when it begins left of its parent's edge: a left of -20 gives a
    // shift of 20, and a left of 5 gives none.
    TranslateView(view, std::max(0, -GetControlBounds(view).left), 0);

    shell.handlers.install(view, {kEventControlHit}, pdeShellEventHandler, shell);
    ShowButtonImage(shell.control(kPreviousPanelButton), "ButtonGraphic_MacUp.png");
    ShowButtonImage(shell.control(kNextPanelButton), "ButtonGraphic_MacDown.png");
    for (const PanelEntry& panel : shell.panels) {
        // Appending in the order of the panels makes the pop-up's value equal to a panel's
        // position, provided that the menu starts empty. HandleHit passes that value straight to
        // selectPanel.
        AppendMenuItem(GetControlMenu(shell.control(kPanelPopup)), {panel.title});
        EmbedCentered(panel.pane, shell.control(kPanelContainer));
    }
    return true;
}

void StartMediaTask(const PDEShellContext& shell)
{
    const auto uri = Adopt(PMPrinterCopyDeviceURI(PMSessionGetCurrentPrinter(shell.printSession)));
    // Without a URI, or without a host in it, no thread is started.
    if (const auto host = uri ? PrinterHostFromDeviceURI(CFURLGetString(uri)) : std::nullopt)
        MySpawnThread(*host, GetControlOwner(shell.parentPane));
}

OSStatus Prologue(PMPDEContext* context, FourCharCode* creator, CFStringRef* kind, CFStringRef* title,
                  UInt32* maxHorizontal, UInt32* maxVertical)
{
    // Comes first, so that the shell's own answers below replace whatever it puts in the outputs.
    OrvelPDEProlog(context, creator, kind, title, maxHorizontal, maxVertical);
    *context = gContext = new (std::nothrow) PDEShellContext();
    // The nothrow form of new gives null when memory runs out, which becomes an error code instead
    // of an exception crossing into the dialog.
    if (!gContext)
        return kPMInvalidPDEContext;

    // The key is also the fallback title when no translation is found. The context owns both
    // strings, and the dialog is handed references that stay good until Terminate.
    constexpr char kTitleKey[] = "PDE Shell";
    *title = gContext->title =
        Adopt(CFStringCreate(CFBundleGetLocalizedString(gContext->bundle, kTitleKey, kTitleKey)));
    *kind = gContext->kind = Adopt(CFStringCreate(kFeaturesKind));
    *creator = kExtensionCreator;
    *maxHorizontal = kPaneWidth;
    *maxVertical = kPaneHeight;
    // The panels are bound already here, because Initialize gives a pane to each one in the list.
    LoadBuiltInPanels(*gContext);
    return noErr;
}

OSStatus Initialize(PMPDEContext context, PMPDEFlags* flags, PMPDERef host, ControlRef pane, PMPrintSession session)
{
    OrvelPDEInitialize(context, flags, host, pane, session);
    if (!context || !session)
        return kPMInvalidPDEContext;
    // Printers of other makers are turned away before the context is touched.
    if (PPDGetManufacturer(PPDGetCurrent()) != "Orvel")
        return RefuseToInitialize("GetTicketFromSession");

    auto& shell = *static_cast<PDEShellContext*>(context);
    ODPInitialize(shell.bundle);
    LoadInstallableOptions(PPDGetCurrent(), InstalledFeatures);
    // The pane and the session must be set before the next steps: JoinPrintDialog finds the window
    // through the pane, and InitializePanels hands the session to each panel.
    shell.parentPane = pane;
    shell.printSession = session;
    JoinPrintDialog(shell);

    // This window only supplies the bounds of the container for the panes. The view that is shown
    // is built at the first Open.
    const InterfaceWindow layout(shell.bundle, kInterfaceFile, kInterfaceWindow);
    if (!layout) {
        return RefuseToInitialize(layout.status() == kIBCarbonRuntimeCantFindNibFile ? "CreateNibReferenceWithCFBundle"
                                                                                     : "CreateWindowFromNib");
    }
    InitializePanels(shell, GetControlBounds(layout.control({kShellSignature, kPanelContainer})), flags, host);
    // With all panels initialized, each one reads its settings from the ticket.
    return Sync(context, session, true);
}

OSStatus GetSummaryText(PMPDEContext context, CFArrayRef* titles, CFArrayRef* summaries)
{
    const OSStatus status = OrvelPDEGetSummaryText(context, titles, summaries);
    *titles = *summaries = nullptr;
    if (!context)
        return kPMInvalidPDEContext;
    // All panels get the same two pointers, cleared beforehand, so each finds what the one before
    // it left there.
    for (const PanelEntry& panel : static_cast<PDEShellContext*>(context)->panels)
        panel.table.GetSummaryText(panel.context, titles, summaries);
    return status;
}

OSStatus Open(PMPDEContext context)
{
    const OSStatus status = OrvelPDEOpen(context);
    if (!context)
        return kPMInvalidPDEContext;

    auto& shell = *static_cast<PDEShellContext*>(context);
    // Installed at each Open and removed at each Close, or a second Open would leave two handlers
    // answering one event.
    shell.openHandlers.install(GetControlOwner(shell.parentPane), {kEventCommandProcess, kEventPDEStockListChanged},
                               pdeShellEventHandler, shell);

    bool hasView = true;
    // std::exchange gives the old value, so this runs at the first Open only.
    if (!std::exchange(shell.opened, true)) {
        StartMediaTask(shell);
        shell.images.emplace(CFBundleGetResourcesPath(shell.bundle));
        hasView = BuildShellView(shell);
    }
    // The panels' panes sit inside the shell's view, so without it the panels are not opened.
    for (const PanelEntry& panel : shell.panels) {
        if (hasView)
            panel.table.Open(panel.context);
    }
    // Comes after the panels are opened, since it makes them write and read the ticket and shows
    // one pane.
    selectPanel(shell.currentPanel, shell);
    return status;
}

OSStatus Close(PMPDEContext context)
{
    const OSStatus status = OrvelPDEClose(context);
    if (!context)
        return kPMInvalidPDEContext;

    auto& shell = *static_cast<PDEShellContext*>(context);
    for (const PanelEntry& panel : shell.panels)
        panel.table.Close(panel.context);
    MyRemoveThread();
    // The handlers of Initialize stay, and the dialog may open the shell again.
    shell.openHandlers.removeAll();
    return status;
}

OSStatus Terminate(PMPDEContext context, OSStatus hostStatus)
{
    OrvelPDETerminate(context, hostStatus);
    if (!context)
        return kPMInvalidPDEContext;

    auto* shell = static_cast<PDEShellContext*>(context);
    // The panels go first, while the shell and its panes still exist.
    for (const PanelEntry& panel : shell->panels)
        panel.table.Terminate(panel.context, hostStatus);
    // Needs the parent pane, so it must come before the delete.
    RemoveControlProperty(GetWindowDefaultButton(GetControlOwner(shell->parentPane)), kFeaturesBundleProperty);
    ForgetPrinterMedia();
    delete shell;
    // Cleared at once, so that nothing reaches the deleted context through it.
    gContext = nullptr;
    PPDCloseCurrent();
    UnloadInstallableOptions();
    ODPFinalize();
    return noErr;
}

}  // namespace

// The entries are matched by position, so their order must follow the table's fields. Being
// constinit, the table is ready before any code of the bundle runs.
constinit const PDEInterfaceTable kShellCallbacks{nullptr, nullptr,        nullptr, Prologue, Initialize,
                                                  Sync,    GetSummaryText, Open,    Close,    Terminate};

CFBundleRef GetPDEBundle()
{
    // Found by identifier and not through gContext, so it also works outside the time from
    // Prologue to Terminate.
    return CFBundleGetBundleWithIdentifier(kFeaturesBundleIdentifier);
}

BUNDLE_EXPORT void* OrvelPDEPluginFactory(CFAllocatorRef, CFUUIDRef typeID)
{
    // The allocator is there only because CFPlugIn calls factories with it.
    return CreatePDEFactoryInstance(typeID, kFactoryUUID, kShellCallbacks);
}
