// A window from an interface file, and the ways in which a pane is put together from one.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/Controls.h"

// Owns the window. Panes that name a picture (kPictureProperty) draw it.
class InterfaceWindow {
public:
    InterfaceWindow(CFBundleRef bundle, std::string_view file, std::string_view name);
    InterfaceWindow(const InterfaceWindow&) = delete;
    InterfaceWindow& operator=(const InterfaceWindow&) = delete;
    ~InterfaceWindow();

    explicit operator bool() const { return loadStatus == noErr; }
    OSStatus status() const { return loadStatus; }

    WindowRef window() const { return loaded; }
    // NULL when the window has none of that ID.
    ControlRef control(ControlID id) const;

private:
    WindowRef loaded = nullptr;
    OSStatus loadStatus;
};

// Embeds the control and makes it visible.
OSStatus EmbedAndShowControl(ControlRef control, ControlRef parent);
// The same, in the middle of the parent.
OSStatus EmbedCentered(ControlRef control, ControlRef parent);

// Moves the controls inside that view of `window` into `container`, `*offset` below its top, and adds the view's
// height to the offset.
OSStatus AppendViewFromWindowAndUnpack(ControlRef container, WindowRef window, ControlID view, SInt32* offset);

// Loads the window and moves one view of it to the middle of `pane`.
OSStatus LoadViewCentered(CFBundleRef bundle, std::string_view file, std::string_view name, ControlID view,
                          ControlRef pane);
// Loads the window and unpacks these views of it into `pane`, one below the other.
OSStatus LoadViewsStacked(CFBundleRef bundle, std::string_view file, std::string_view name,
                          std::initializer_list<ControlID> views, ControlRef pane);
