// Mouse and key events. They go to the QWindow, as a window system's would, and so respect modality and the focus.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Both throw Refusal when something else lies over that point of the widget.
void ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = {});
void DoubleClickAt(QWidget& widget, QPoint point);

// Into the front window.
void PressKey(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

// False when none was open.
bool CloseMenus();
