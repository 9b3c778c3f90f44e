#include "driver/actions/Input.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <ranges>

#include "driver/Refusal.h"
#include "driver/inspection/Screen.h"

// QtGui's own entry points for input that a window system delivers: through them an event meets modality, popups,
// the focus and double-click detection as a real one would. QtGui exports them for test tools without a public
// header; calling them here spares the driver loading a test library at start.
void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                         Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers modifiers, int timestamp);
void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                       const QString& text, bool autorepeat, ushort count);

namespace {

// The driver's clock for mouse events, in milliseconds: it only moves on, so that a click is never taken for the
// second half of a double click unless it is meant as one.
int gMouseTime = 0;

// The point in the widget's window.
QPoint Aim(QWidget& widget, QPoint point)
{
    const QPoint inWindow = widget.mapTo(widget.window(), point);
    const QWidget* hit = widget.window()->childAt(inWindow);
    if (!widget.isWindow() && !widget.isAncestorOf(hit))
        throw Refusal("the control is covered by another, or cut off by its parent");

    // The last click may still be inside a modal loop, and Qt would take this one for its second half.
    gMouseTime += 2 * QApplication::doubleClickInterval();
    return inWindow;
}

// Press and release, `clicks` times at one point; two make a double click.
void Click(QWindow* window, QPoint point, Qt::KeyboardModifiers modifiers, int clicks)
{
    const QPointF global = window->mapToGlobal(point);
    const QPointer<QWindow> target(window);
    ++gMouseTime;
    for (int click = 0; click < clicks; ++click) {
        qt_handleMouseEvent(target, point, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, modifiers,
                            gMouseTime);
        qt_handleMouseEvent(target, point, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, modifiers,
                            gMouseTime);
    }
    gMouseTime += QApplication::doubleClickInterval();
    QCoreApplication::processEvents();
}

void SendKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    qt_handleKeyEvent(window, type, key, modifiers, text, false, 1);
    QCoreApplication::processEvents();
}

// In the order that a person presses them, each reported with the ones pressed before it.
constexpr struct {
    Qt::KeyboardModifier modifier;
    Qt::Key key;
} kModifierKeys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                     {Qt::ControlModifier, Qt::Key_Control},
                     {Qt::AltModifier, Qt::Key_Alt},
                     {Qt::MetaModifier, Qt::Key_Meta}};

}  // namespace

void ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers)
{
    const QPoint aim = Aim(widget, point);
    Click(widget.window()->windowHandle(), aim, modifiers, 1);
}

void DoubleClickAt(QWidget& widget, QPoint point)
{
    const QPoint aim = Aim(widget, point);
    Click(widget.window()->windowHandle(), aim, {}, 2);
}

void PressKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> window = FrontWidget().windowHandle();
    Qt::KeyboardModifiers held;
    for (const auto& each : kModifierKeys) {
        if (modifiers & each.modifier) {
            SendKey(window, QEvent::KeyPress, each.key, held);
            held |= each.modifier;
        }
    }
    SendKey(window, QEvent::KeyPress, key, modifiers, text);
    if (!window)
        return;
    SendKey(window, QEvent::KeyRelease, key, modifiers, text);
    for (const auto& each : std::views::reverse(kModifierKeys)) {
        if (modifiers & each.modifier) {
            SendKey(window, QEvent::KeyRelease, each.key, held);
            held &= ~each.modifier;
        }
    }
}

bool CloseMenus()
{
    const bool wasOpen = QApplication::activePopupWidget();
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    return wasOpen;
}
