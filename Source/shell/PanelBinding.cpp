/*
 * Looks up each panel's getter by name, calls it, and then runs the Prologue in the table that it
 * hands back. The order of the names sets the order of the panels.
 */
#include "shell/Shell.h"

// The closing null ends the loop in LoadBuiltInPanels.
BUNDLE_EXPORT const char* const PanelInterfaces[] = {
    "GetPaperOutputPanelInterface",
    "GetSpecialPagesPanelInterface",
    "GetImageOptionsPanelInterface",
    "GetJobNotesPanelInterface",
    "GetBookletWatermarkPanelInterface",
    "GetAdvancedPanelInterface",
    nullptr,
};

namespace {

// The colour options are a product of their own.
CFBundleRef BundleWithGetter(PDEShellContext& context, std::string_view name)
{
    if (name != "GetColorOptionPanelInterface")
        return context.bundle;
    // The context owns this bundle, and the caller only borrows it.
    return context.outsidePlugIns.emplace_back(Adopt(CFBundleCreate("/Library/Printers/Orvel/PDEs/Tintora.plugin")));
}

}  // namespace

void LoadBuiltInPanels(PDEShellContext& context)
{
    using Getter = OSStatus (*)(PanelInterface**);
    for (const char* const* name = PanelInterfaces; *name; ++name) {
        PanelInterface* panel = nullptr;
        // A missing getter leaves the panel null, and BindPanel passes over it.
        if (void* getter = CFBundleGetFunctionPointerForName(BundleWithGetter(context, *name), *name))
            reinterpret_cast<Getter>(getter)(&panel);
        BindPanel(context, panel);
    }
}

void BindPanel(PDEShellContext& context, const PanelInterface* panel)
{
    if (!panel || !panel->table)
        return;

    PMPDEContext panelContext = nullptr;
    FourCharCode creator = 0;
    CFStringRef kind = nullptr;
    CFStringRef title = nullptr;
    UInt32 width = 0;
    UInt32 height = 0;
    if (panel->table->Prologue(&panelContext, &creator, &kind, &title, &width, &height) != noErr)
        return;
    // Only bound panels count, so a failure leaves no gap: if the second fails, the third gets
    // position 2.
    const auto position = static_cast<SInt32>(context.panels.size()) + 1;
    context.panels.push_back({*panel->table, panelContext, std::string(CFStringGetUTF8(title)), position});
}
