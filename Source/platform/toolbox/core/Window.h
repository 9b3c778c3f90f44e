// Private to the layer: a window, its keyboard and its modal loop.
#pragma once

#include "platform/toolbox/Windows.h"
#include "platform/toolbox/core/Object.h"

class QEventLoop;
class QWidget;

namespace toolbox {

class Control;

// Holds a Qt widget and a tree of controls under one root. Outside callers reach it through With
// and Ask, whose shared pointer keeps it alive during the call.
class Window final : public Object {
public:
    static constexpr OSStatus kInvalidStatus = errInvalidWindowRef;

    Window(WindowClass windowClass, SInt32 width, SInt32 height);

    WindowRef ref() const { return static_cast<WindowRef>(handle()); }
    QWidget* widget() const { return ownWidget; }
    Control& root() const { return *rootControl; }
    Rect bounds() const { return ownBounds; }

    void resize(SInt32 width, SInt32 height);
    void show();
    void runModalLoop();
    void quitModalLoop();
    void dispose();

    Control* focus() const;

    // What the user did.
    void pressReturn();
    void pressEscape();
    void moveFocus(bool forwards);
    void resized(SInt32 width, SInt32 height);

    const WindowClass windowClass;
    // Handles rather than pointers, so a button may be disposed before its window.
    ControlRef defaultButton = nullptr;
    ControlRef cancelButton = nullptr;

private:
    void hide();
    void centerOn(const Window& below);

    QWidget* const ownWidget;
    const std::shared_ptr<Control> rootControl;
    // Compared with each reported size to tell a real change from an echo of resize().
    Rect ownBounds;
    // Null except while runModalLoop() is waiting.
    QEventLoop* modalLoop = nullptr;
};

}  // namespace toolbox
