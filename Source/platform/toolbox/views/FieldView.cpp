/*
 * Catches typing, pasting and composed text before the widget acts on them and sends them as text
 * input events, so that they pass through the control's handlers. eventFilter sorts the input,
 * sendText and sendReturn send what it amounts to, and handleEvent makes the change when such an
 * event reaches the view. Text goes in through replaceSelection; an editing key such as Backspace
 * is replayed to the widget. That replay relies on editingKey, set only while the event is being
 * sent, and on letsKeysThrough, which keeps the filter from catching the same key twice.
 */
#include "platform/toolbox/views/FieldView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include "platform/toolbox/core/Window.h"

namespace toolbox {

namespace {

bool InsertsText(const QKeyEvent& key)
{
    // Control and Alt together are how some keyboards report AltGr.
    const bool isShortcut = (key.modifiers() & Qt::ControlModifier) && !(key.modifiers() & Qt::AltModifier);
    // Backspace carries text too, but a control character, so it counts as an editing key.
    return !isShortcut && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

bool LeavesTextAlone(const QKeyEvent& key)
{
    // The range from Key_Shift to Key_ScrollLock also takes in Control, Meta, Alt, CapsLock and
    // NumLock.
    const bool isModifier = key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock;
    return isModifier || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape ||
           key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll);
}

}  // namespace

FieldView::FieldView(Control& owner, QWidget* widget) : View(owner, widget)
{
    watch(widget);
}

void FieldView::watch(QWidget* part)
{
    // A drop or the context menu would edit the text behind the handlers' backs.
    part->setAcceptDrops(false);
    part->setContextMenuPolicy(Qt::NoContextMenu);
    part->installEventFilter(this);
}

bool FieldView::eventFilter(QObject*, QEvent* event)
{
    // Keeps the control alive while its handlers run.
    const auto keep = control.weak_from_this().lock();
    if (!keep || control.isDisposed() || letsKeysThrough)
        return false;

    switch (event->type()) {
    case QEvent::KeyPress:
        if (!filterKey(static_cast<QKeyEvent&>(*event)))
            return false;
        event->accept();
        return true;
    case QEvent::InputMethod:
        return filterComposedText(static_cast<QInputMethodEvent&>(*event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || isReadOnly())
            return false;
        sendText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        sendFocus(event->type() == QEvent::FocusIn, static_cast<QFocusEvent*>(event)->reason());
        return false;
    default:
        return false;
    }
}

bool FieldView::filterKey(QKeyEvent& key)
{
    if (isReadOnly() || LeavesTextAlone(key))
        return false;

    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        sendReturn();
    } else if (key.matches(QKeySequence::Paste)) {
        sendText(QGuiApplication::clipboard()->text());
    } else if (InsertsText(key)) {
        sendText(key.text());
    } else {
        const QScopedValueRollback held(editingKey, &key);
        control.send({.type = kEventTextInputUnicodeForKeyEvent,
                      .control = control.ref(),
                      .text = key.text().toStdString(),
                      .isEditingKey = true});
    }
    return true;
}

bool FieldView::filterComposedText(QInputMethodEvent& composition)
{
    if (composition.commitString().isEmpty() || isReadOnly())
        return false;

    // The widget still has to update its display of the text being composed. This event passes the
    // filter because its commit string is empty; the committed part then goes to the handlers.
    QInputMethodEvent withoutCommit(composition.preeditString(), composition.attributes());
    QCoreApplication::sendEvent(widget(), &withoutCommit);
    sendText(composition.commitString());
    return true;
}

void FieldView::sendText(QString text)
{
    // Pairs go first, or a line end of two characters would become two. In a field of one line,
    // "a\r\nb\tc\n" becomes "a b c": the last line end is cut off and the inner one turns into a
    // space.
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    if (!hasSeveralLines()) {
        while (text.endsWith('\n'))
            text.chop(1);
        text.replace('\n', ' ');
    }
    text.removeIf([](QChar each) { return each != '\n' && each.category() == QChar::Other_Control; });
    if (!text.isEmpty())
        control.send({.type = kEventTextInputUnicodeForKeyEvent, .control = control.ref(), .text = text.toStdString()});
}

void FieldView::sendReturn()
{
    if (hasSeveralLines())
        return sendText("\n");

    const OSStatus status = control.send({.type = kEventTextInputUnicodeForKeyEvent,
                                          .control = control.ref(),
                                          .text = kReturnKeyText,
                                          .isEditingKey = true});
    // editingKey is not set for Return, so handleEvent answers eventNotHandledErr. If no handler
    // took the key either, the window gets it.
    if (status == eventNotHandledErr && control.window())
        With<Window>(control.window()->ref(), [](Window& window) { window.pressReturn(); });
}

void FieldView::sendFocus(bool gains, Qt::FocusReason reason)
{
    // Within its window the field still has the focus while another window or a menu is in front.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        control.sendToSelf({.type = kEventControlSetFocusPart, .control = control.ref(), .gainsFocus = gains});
}

OSStatus FieldView::handleEvent(const Event& event)
{
    if (event.type != kEventTextInputUnicodeForKeyEvent)
        return eventNotHandledErr;

    if (!event.isEditingKey) {
        replaceSelection(ToQString(event.text));
        return noErr;
    }
    // Without the key itself there is nothing to replay.
    if (!editingKey)
        return eventNotHandledErr;
    const QScopedValueRollback through(letsKeysThrough, true);
    QCoreApplication::sendEvent(widget(), editingKey);
    return noErr;
}

}  // namespace toolbox
