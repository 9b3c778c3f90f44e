// Windows and their modal loops.
#pragma once

#include <string>
#include <string_view>

#include "platform/toolbox/Handles.h"

enum class WindowClass { Dialog, ResizableDialog, Alert };

// Hidden at first. A resizable window never gets smaller than it starts.
WindowRef CreateNewWindow(WindowClass windowClass, SInt32 width, SInt32 height);
// With all its controls.
void DisposeWindow(WindowRef window);
bool IsValidWindowPtr(WindowRef window);

// The control that holds all others.
ControlRef GetRootControl(WindowRef window);

OSStatus SetWindowTitle(WindowRef window, std::string_view title);
std::string GetWindowTitle(WindowRef window);

// Of the content; the top left is 0, 0.
Rect GetWindowBounds(WindowRef window);
OSStatus SizeWindow(WindowRef window, SInt32 width, SInt32 height);

// Return clicks the push button that has the focus, or else the default button; Escape and the close box click the
// cancel button.
OSStatus SetWindowDefaultButton(WindowRef window, ControlRef button);
OSStatus SetWindowCancelButton(WindowRef window, ControlRef button);
ControlRef GetWindowDefaultButton(WindowRef window);
ControlRef GetWindowCancelButton(WindowRef window);

// Shows the window, centred on the one in front, which takes no input until this one is gone. Unless a control has been
// given the keyboard focus, the first field gets it. Then serves events until QuitAppModalLoopForWindow, and hides it.
OSStatus RunAppModalLoopForWindow(WindowRef window);
OSStatus QuitAppModalLoopForWindow(WindowRef window);

// The shown window that was shown last.
WindowRef FrontWindow();
