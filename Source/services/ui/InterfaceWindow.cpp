/*
 * Loads windows from interface files and moves their views into panes. The loaders need the window
 * only as a source: it is disposed when they return, and what was embedded in the pane stays.
 * Centring moves a view whole, while stacking moves the controls inside it.
 */
#include "services/ui/InterfaceWindow.h"

#include <utility>

#include "platform/toolbox/InterfaceFile.h"
#include "platform/toolbox/Windows.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/Images.h"

namespace {

void InitializeIcons(ControlRef control)
{
    if (GetControlTextProperty(control, kPictureProperty))
        InitializeIcon(control);
    for (ControlRef child : GetSubControls(control))
        InitializeIcons(child);
}

}  // namespace

// `loaded` must be declared before `loadStatus`: its NULL initialiser would otherwise run after
// the window had been stored, and wipe it out.
InterfaceWindow::InterfaceWindow(CFBundleRef bundle, std::string_view file, std::string_view name)
    : loadStatus(CreateWindowFromNib(bundle, file, name, &loaded))
{
    InitializeIcons(GetRootControl(loaded));
}

InterfaceWindow::~InterfaceWindow()
{
    DisposeWindow(loaded);
}

ControlRef InterfaceWindow::control(ControlID id) const
{
    return FindControlByID(GetRootControl(loaded), id);
}

OSStatus EmbedAndShowControl(ControlRef control, ControlRef parent)
{
    const OSStatus status = EmbedControl(control, parent);
    return status == noErr ? SetControlVisible(control, true) : status;
}

OSStatus EmbedCentered(ControlRef control, ControlRef parent)
{
    const Rect inner = GetControlBounds(control);
    const Rect outer = GetControlBounds(parent);
    // The position counts from the parent's top left corner, so only the parent's size matters: 40
    // in 101 starts at 50 - 20 = 30.
    SetControlBounds(control,
                     inner.movedTo(outer.width() / 2 - inner.width() / 2, outer.height() / 2 - inner.height() / 2));
    return EmbedAndShowControl(control, parent);
}

OSStatus AppendViewFromWindowAndUnpack(ControlRef container, WindowRef window, ControlID view, SInt32* offset)
{
    ControlRef piece = FindControlByID(GetRootControl(window), view);
    if (!piece)
        return controlHandleInvalidErr;

    // The old offset places this view and the new one is ready for the next: at 50, a view 30 high
    // leaves 80. It has grown even if embedding then fails.
    const SInt32 top = std::exchange(*offset, *offset + GetControlBounds(piece).height());
    for (ControlRef control : GetSubControls(piece)) {
        TranslateView(control, 0, top);
        if (const OSStatus status = EmbedControl(control, container))
            return status;
    }
    return noErr;
}

OSStatus LoadViewCentered(CFBundleRef bundle, std::string_view file, std::string_view name, ControlID view,
                          ControlRef pane)
{
    const InterfaceWindow source(bundle, file, name);
    return source ? EmbedCentered(source.control(view), pane) : source.status();
}

OSStatus LoadViewsStacked(CFBundleRef bundle, std::string_view file, std::string_view name,
                          std::initializer_list<ControlID> views, ControlRef pane)
{
    const InterfaceWindow source(bundle, file, name);
    // A failed load skips the loop. A view that fails ends it, and the views already moved stay in
    // the pane.
    OSStatus status = source.status();
    SInt32 offset = 0;
    for (auto view = views.begin(); status == noErr && view != views.end(); ++view)
        status = AppendViewFromWindowAndUnpack(pane, source.window(), *view, &offset);
    return status;
}
