// Private to the layer: what the views of all fields share. Every way of changing the text becomes a text input event.
#pragma once

#include "platform/toolbox/views/View.h"

class QInputMethodEvent;
class QKeyEvent;

namespace toolbox {

class FieldView : public View {
public:
    bool isField() const override { return !isReadOnly(); }
    OSStatus handleEvent(const Event& event) override;

    virtual QString selectedText() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;

protected:
    FieldView(Control& owner, QWidget* widget);

    // Also needed for the part of the widget that gets the mouse.
    void watch(QWidget* part);
    virtual void replaceSelection(const QString& text) = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterKey(QKeyEvent& key);
    bool filterComposedText(QInputMethodEvent& composition);
    void sendText(QString text);
    void sendReturn();
    void sendFocus(bool gains, Qt::FocusReason reason);

    bool hasSeveralLines() const { return control.kind() == ControlKind::MultilineText; }

    QKeyEvent* editingKey = nullptr;  // while it is on its way through the handlers
    bool letsKeysThrough = false;
};

}  // namespace toolbox
