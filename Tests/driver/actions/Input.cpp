#include "driver/actions/Input.h"

#include <QApplication>
#include <QWidget>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "driver/Refusal.h"
#include "driver/inspection/Screen.h"

namespace {

// The point in the widget's window.
QPoint Aim(QWidget& widget, QPoint point)
{
    const QPoint inWindow = widget.mapTo(widget.window(), point);
    const QWidget* hit = widget.window()->childAt(inWindow);
    if (!widget.isWindow() && !widget.isAncestorOf(hit))
        throw Refusal("the control is covered by another, or cut off by its parent");

    // The last click may still be inside a modal loop, and Qt would take this one for its second half.
    QTest::lastMouseTimestamp += 2 * QApplication::doubleClickInterval();
    return inWindow;
}

}  // namespace

void ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, modifiers, Aim(widget, point));
}

void DoubleClickAt(QWidget& widget, QPoint point)
{
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, Aim(widget, point));
}

void PressKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, FrontWidget().windowHandle(), key, text, modifiers);
}

bool CloseMenus()
{
    const bool wasOpen = QApplication::activePopupWidget();
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    return wasOpen;
}
