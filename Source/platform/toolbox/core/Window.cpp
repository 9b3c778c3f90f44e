/*
 * Runs dialog windows on top of Qt: callers hold a handle, each exported function looks the window
 * up again, and the toolkit's own widget reports keys, closing and resizing back through that same
 * handle. Control flows from the widget's events into the window, and from there either to a
 * control's click or to an event sent up the handler chain. The list of shown windows is shared by
 * all of them and decides which one is in front, what a new window is centred on and what is
 * activated after hiding. Disposal may happen inside a running modal loop, so its steps are
 * ordered for that.
 */
#include "platform/toolbox/core/Window.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "platform/toolbox/Application.h"
#include "platform/toolbox/core/Control.h"
#include "platform/toolbox/views/View.h"

namespace toolbox {

namespace {

// The front one last.
std::vector<WindowRef> gShownWindows;

// It outlives its window by a turn of the event loop, so it knows only the handle.
class WindowWidget final : public QWidget {
public:
    explicit WindowWidget(WindowRef owner) : QWidget(nullptr, Qt::Dialog), owner(owner)
    {
        setWindowModality(Qt::ApplicationModal);
    }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            With<Window>(owner, [](Window& self) { self.pressReturn(); });
        else if (event->key() == Qt::Key_Escape)
            With<Window>(owner, [](Window& self) { self.pressEscape(); });
    }

    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps Qt from closing the widget itself. The close box then acts
        // exactly like Escape, and a handler or the cancel button decides whether the window goes
        // away.
        event->ignore();
        With<Window>(owner, [](Window& self) { self.pressEscape(); });
    }

    void resizeEvent(QResizeEvent*) override
    {
        With<Window>(owner, [this](Window& self) { self.resized(width(), height()); });
    }

    bool focusNextPrevChild(bool next) override
    {
        // True tells Qt that the focus change has been dealt with. That is the answer as long as
        // the window exists, even if no control could take the focus.
        return With<Window>(owner, [&](Window& self) { self.moveFocus(next); }) == noErr;
    }

    const WindowRef owner;
};

void ClickIfPossible(ControlRef button)
{
    // Looking the button up by handle makes an unset or disposed button a silent no-op.
    With<Control>(button, [](Control& self) {
        if (self.takesInput())
            self.click();
    });
}

bool IsTabStop(Control& control)
{
    // The mask accepts combined policies such as Qt::StrongFocus, which contain the TabFocus bit,
    // and rejects Qt::ClickFocus alone.
    return control.takesInput() && (control.view().widget()->focusPolicy() & Qt::TabFocus);
}

}  // namespace

// The base class has made the handle by now, so ref() works here, but Create registers the object
// only after construction. Until then the widget's lookups find no window.
Window::Window(WindowClass windowClass, SInt32 width, SInt32 height)
    : windowClass(windowClass), ownWidget(new WindowWidget(ref())), rootControl(Create<Control>(ControlKind::UserPane))
{
    rootControl->becomeRootOf(*this);
    resize(width, height);
}

void Window::resize(SInt32 width, SInt32 height)
{
    // The bounds are stored before the widget changes size. The resize event that follows finds
    // them equal in resized() and sends nothing, so only a size that did not come from here is
    // announced.
    ownBounds = Rect::At(0, 0, width, height);
    rootControl->view().setBounds(ownBounds);
    if (windowClass == WindowClass::ResizableDialog) {
        // The size asked for is also the smallest the user can drag to.
        ownWidget->setMinimumSize(width, height);
        ownWidget->resize(width, height);
    } else {
        ownWidget->setFixedSize(width, height);
    }
}

void Window::resized(SInt32 width, SInt32 height)
{
    const Rect previous = std::exchange(ownBounds, Rect::At(0, 0, width, height));
    if (previous == ownBounds)
        return;
    // The root takes its new size before the event goes out, so handlers lay out against current
    // bounds.
    rootControl->view().setBounds(ownBounds);
    send({.type = kEventWindowBoundsChanged, .previousBounds = previous, .currentBounds = ownBounds});
}

void Window::show()
{
    if (ownWidget->isVisible())
        return;
    // This must come before the window joins the list, or FrontWindow() would answer this window
    // itself.
    if (const auto below = Find<Window>(FrontWindow()))
        centerOn(*below);
    gShownWindows.push_back(ref());

    // A focus set before showing is kept if its control takes input. Otherwise the first field
    // that is a tab stop gets it, and without one the window widget does, so that no button starts
    // with the focus.
    if (!focus() || !focus()->takesInput()) {
        Control* field = rootControl->find([](Control& each) { return IsTabStop(each) && each.view().isField(); });
        if (field)
            field->view().takeFocus();
        else
            ownWidget->setFocus();
    }
    ownWidget->show();
    ownWidget->activateWindow();
}

void Window::centerOn(const Window& below)
{
    const QRect screen = below.ownWidget->screen()->availableGeometry();
    const QPoint corner = below.ownWidget->geometry().center() - ownWidget->rect().center();
    // Only the left and top edges are held on the screen. With the lower window's centre at x =
    // 100, a window 440 wide would start at 100 - 219 = -119 and is moved to the screen's left
    // edge.
    ownWidget->move(std::max(corner.x(), screen.left()), std::max(corner.y(), screen.top()));
    // Asking for the id makes Qt create the native window; before that windowHandle() is null and
    // there is nothing to set a parent on.
    ownWidget->winId();
    ownWidget->windowHandle()->setTransientParent(below.ownWidget->windowHandle());
}

void Window::hide()
{
    // Erasing first lets FrontWindow() name the window underneath. It also makes a second call
    // harmless: after dispose() has ended a modal loop, runModalLoop() calls hide() again and
    // returns here without touching the widget.
    if (std::erase(gShownWindows, ref()) == 0)
        return;
    ownWidget->hide();
    if (QWidget* below = GetWindowWidget(FrontWindow()))
        below->activateWindow();
}

void Window::runModalLoop()
{
    show();
    QEventLoop loop;
    // The loop lives on this stack frame, so the pointer is set only while it runs. The caller's
    // lookup keeps the Window alive even if a handler disposes of it meanwhile.
    modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop = nullptr;
    hide();
}

void Window::quitModalLoop()
{
    if (modalLoop)
        modalLoop->quit();
}

void Window::dispose()
{
    // Quitting only asks the loop to end; it returns after the handlers in progress have unwound.
    // The handle stays registered until the controls are gone.
    quitModalLoop();
    hide();
    rootControl->view().goWithParent();
    rootControl->dispose();
    unregister();
    // A handler can get here from the widget's own key or close event, so deletion waits for the
    // event loop.
    ownWidget->deleteLater();
}

Control* Window::focus() const
{
    // The match is on each view's focusWidget(), because a view may give the focus to an inner
    // widget, as tabs do with their bar. Null if no control claims the focused widget.
    const QWidget* focused = ownWidget->focusWidget();
    return rootControl->find([&](Control& each) { return each.view().focusWidget() == focused; });
}

void Window::pressReturn()
{
    Control* const focused = focus();
    // A focused push button takes Return itself. A focused check box answers false from press(),
    // so Return goes on to the default button.
    if (focused && focused->takesInput() && focused->view().press())
        return;
    ClickIfPossible(defaultButton);
}

void Window::pressEscape()
{
    // A cancel button that takes no input still absorbs Escape; the command is sent only if none
    // is set.
    if (cancelButton)
        ClickIfPossible(cancelButton);
    else
        send({.type = kEventCommandProcess, .command = {kHICommandCancel}});
}

// Qt's own order is that of creation, which panes put together from other windows do not follow.
void Window::moveFocus(bool forwards)
{
    Control* const current = focus();
    std::vector<Control*> stops;
    rootControl->find([&](Control& each) {
        // The current control is listed even if it is no tab stop, because its place tells where
        // to go on from.
        if (&each == current || IsTabStop(each))
            stops.push_back(&each);
        // Never matching makes find() visit the whole tree.
        return false;
    });
    if (stops.empty())
        return;
    if (!forwards)
        std::ranges::reverse(stops);

    // Both ends wrap: with A, B, C and the focus on C, going forwards gives A. Backwards the list
    // is C, B, A, so from A it gives C. Without a current control the search fails and the first
    // entry is taken.
    auto next = std::ranges::find(stops, current);
    if (next == stops.end() || ++next == stops.end())
        next = stops.begin();
    // The only entry is the current control and it is no tab stop, so the focus leaves it for the
    // window.
    if (*next == current && !IsTabStop(*current))
        ownWidget->setFocus();
    else
        (*next)->view().focusWidget()->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace toolbox

using namespace toolbox;

WindowRef CreateNewWindow(WindowClass windowClass, SInt32 width, SInt32 height)
{
    return Object::Create<Window>(windowClass, width, height)->ref();
}

void DisposeWindow(WindowRef window)
{
    With<Window>(window, [](Window& self) { self.dispose(); });
}

bool IsValidWindowPtr(WindowRef window)
{
    return Object::Find<Window>(window) != nullptr;
}

ControlRef GetRootControl(WindowRef window)
{
    return Ask<Window>(window, [](Window& self) { return self.root().ref(); });
}

OSStatus SetWindowTitle(WindowRef window, std::string_view title)
{
    return With<Window>(window, [&](Window& self) { self.widget()->setWindowTitle(ToQString(title)); });
}

std::string GetWindowTitle(WindowRef window)
{
    return Ask<Window>(window, [](Window& self) { return self.widget()->windowTitle().toStdString(); });
}

Rect GetWindowBounds(WindowRef window)
{
    return Ask<Window>(window, &Window::bounds);
}

OSStatus SizeWindow(WindowRef window, SInt32 width, SInt32 height)
{
    return With<Window>(window, [&](Window& self) { self.resize(width, height); });
}

OSStatus SetWindowDefaultButton(WindowRef window, ControlRef button)
{
    return With<Window>(window, [&](Window& self) {
        // The old button comes first and loses its mark, then the new one gets it. If both are the
        // same, both passes set it. A null handle or a control that is no QPushButton is skipped.
        for (ControlRef each : {self.defaultButton, button}) {
            if (auto* widget = qobject_cast<QPushButton*>(GetControlWidget(each)))
                widget->setDefault(each == button);
        }
        self.defaultButton = button;
    });
}

OSStatus SetWindowCancelButton(WindowRef window, ControlRef button)
{
    return With<Window>(window, [&](Window& self) { self.cancelButton = button; });
}

ControlRef GetWindowDefaultButton(WindowRef window)
{
    return Ask<Window>(window, &Window::defaultButton);
}

ControlRef GetWindowCancelButton(WindowRef window)
{
    return Ask<Window>(window, &Window::cancelButton);
}

OSStatus RunAppModalLoopForWindow(WindowRef window)
{
    return With<Window>(window, [](Window& self) { self.runModalLoop(); });
}

OSStatus QuitAppModalLoopForWindow(WindowRef window)
{
    return With<Window>(window, [](Window& self) { self.quitModalLoop(); });
}

WindowRef FrontWindow()
{
    return gShownWindows.empty() ? nullptr : gShownWindows.back();
}

OSStatus ClearKeyboardFocus(WindowRef window)
{
    // Giving the focus to the window widget takes it from whichever control had it, while keys
    // still reach the window.
    return With<Window>(window, [](Window& self) { self.widget()->setFocus(); });
}

ControlRef GetKeyboardFocus(WindowRef window)
{
    return Ask<Window>(window, [](Window& self) { return self.focus() ? self.focus()->ref() : nullptr; });
}

QWidget* GetWindowWidget(WindowRef window)
{
    return Ask<Window>(window, &Window::widget);
}

bool IsAlertWindow(WindowRef window)
{
    return Ask<Window>(window, [](Window& self) { return self.windowClass == WindowClass::Alert; });
}
