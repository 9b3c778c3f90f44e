// Private to the layer: the widget of a control. A view shows its control's state and tells it what the user does.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include "platform/toolbox/core/Control.h"

class QPainter;
class QPalette;
class QRectF;
class QWidget;

namespace toolbox {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// For the titles of buttons and menu items, where Qt would take "&" for the mark of a shortcut.
inline QString WithoutMnemonics(QString title)
{
    return title.replace('&', "&&");
}

// For a widget whose own look shows no focus: a ring in the palette's highlight, square when `radius` is 0.
void DrawFocusRing(QPainter& painter, const QPalette& palette, const QRectF& rect, double width, double radius = 0);

class View : public QObject {
public:
    // The widget is deleted a little later, since it may be in the middle of the event that led here.
    ~View() override;

    // The widget is left to its parent's, which deletes it along with itself.
    void goWithParent() { ownedByParent = true; }

    QWidget* widget() const { return ownWidget; }
    virtual QWidget* focusWidget() const { return ownWidget; }
    virtual bool isField() const { return false; }

    void setParent(QWidget* parent);
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    void setBounds(Rect bounds);
    Rect bounds() const;
    virtual QSize bestSize() const;
    void invalidate();
    virtual void takeFocus();
    // What a click would do, for Return on the control with the focus; false where Return belongs to the default
    // button.
    virtual bool press() { return false; }

    virtual QString text() const { return {}; }
    virtual void setText(const QString&) {}
    virtual void setImage(CGImageRef) {}
    void setFontStyle(const ControlFontStyle& style);
    void setHelpTag(const QString& tag);

    // The control's value, range or menu has changed.
    virtual void showValue() {}
    // The bottom of the control's stack of handlers.
    virtual OSStatus handleEvent(const Event&) { return eventNotHandledErr; }

protected:
    View(Control& control, QWidget* widget);

    virtual void setAlignment(Qt::Alignment) {}
    virtual void boundsChanged() {}

    // Connects a signal of the user's doing. A handler may dispose the control, and with it this view, on the way.
    template <class Sender, class Signal, class Action>
    void whenUser(Sender* sender, Signal signal, Action action)
    {
        connect(sender, signal, this, [this, action] {
            const auto keep = control.shared_from_this();
            if (!control.isDisposed())
                action();
        });
    }

    Control& control;

private:
    QWidget* const ownWidget;
    const QPointer<QWidget> widgetAlive;
    bool ownedByParent = false;
};

// A view of one class of widget.
template <class Widget>
class ViewOf : public View {
protected:
    explicit ViewOf(Control& owner, Widget* widget = new Widget) : View(owner, widget), shown(*widget) {}

    Widget& shown;
};

// By the control's kind.
std::unique_ptr<View> CreateView(Control& control);
std::unique_ptr<View> CreateContainerView(Control& control);
std::unique_ptr<View> CreateDisplayView(Control& control);
std::unique_ptr<View> CreateButtonView(Control& control);
std::unique_ptr<View> CreateMenuButtonView(Control& control);
std::unique_ptr<View> CreateFieldView(Control& control);
std::unique_ptr<View> CreateNumberView(Control& control);
std::unique_ptr<View> CreateCustomView(Control& control);
std::unique_ptr<View> CreateListView(Control& control);

// With and Ask for the view of a control; one of another class makes the call fail.
template <class Type = View, class Action>
OSStatus WithView(ControlRef control, Action action)
{
    return With<Control>(control, [&](Control& self) {
        auto* view = dynamic_cast<Type*>(&self.view());
        if (view)
            action(*view);
        return view ? noErr : paramErr;
    });
}

template <class Type = View, class Question>
auto AskView(ControlRef control, Question question)
{
    std::decay_t<std::invoke_result_t<Question, Type&>> answer{};
    WithView<Type>(control, [&](Type& view) { answer = std::invoke(question, view); });
    return answer;
}

}  // namespace toolbox
