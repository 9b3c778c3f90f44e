// Push buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "platform/toolbox/views/ButtonView.h"

namespace toolbox {

ButtonView::ButtonView(Control& owner, QAbstractButton* button) : ViewOf(owner, button)
{
    // A click leaves the focus in the field, so that OK still finds what was typed there.
    shown.setFocusPolicy(Qt::TabFocus);
    whenUser(&shown, &QAbstractButton::clicked, [this] {
        takeValue();
        control.click();
    });
}

void ButtonView::setText(const QString& text)
{
    title = text;
    shown.setText(WithoutMnemonics(text));
}

bool ButtonView::press()
{
    using enum ControlKind;
    if (control.kind() != PushButton && control.kind() != BevelButton && control.kind() != HelpButton)
        return false;
    shown.click();
    return true;
}

namespace {

// The style outlines a button with the focus as it outlines the default one, so that a focused Cancel would look like
// the default Print. Here the focus is a ring inside the outline, and the outline is the default button's alone.
// Return is left to the window, which presses the button with the focus.
class PushButton final : public QPushButton {
    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        option->state &= ~QStyle::State_HasFocus;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->ignore();
        else
            QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawFocusRing(painter, palette(), QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 2);
    }
};

class PushButtonView final : public ButtonView {
public:
    explicit PushButtonView(Control& owner) : ButtonView(owner, new PushButton) {}

    QSize bestSize() const override
    {
        constexpr int kNarrowest = 84;
        constexpr int kPadding = 24;
        return {std::max(kNarrowest, shown.fontMetrics().horizontalAdvance(text()) + kPadding), shown.height()};
    }
};

class HelpButton final : public QAbstractButton {
public:
    HelpButton() { setAccessibleName("Help"); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
        painter.setBrush(palette().color(isDown() ? QPalette::Midlight : QPalette::Light));
        painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));

        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, "?");
    }
};

class ToggleView final : public ButtonView {
public:
    ToggleView(Control& owner, QAbstractButton* button) : ButtonView(owner, button) { shown.setAutoExclusive(false); }

    void showValue() override { shown.setChecked(control.value() != 0); }

private:
    void takeValue() override { control.setValue(control.kind() == ControlKind::RadioButton || shown.isChecked()); }
};

}  // namespace

std::unique_ptr<View> CreateButtonView(Control& control)
{
    switch (control.kind()) {
    case ControlKind::HelpButton:
        return std::make_unique<ButtonView>(control, new HelpButton);
    case ControlKind::CheckBox:
        return std::make_unique<ToggleView>(control, new QCheckBox);
    case ControlKind::RadioButton:
        return std::make_unique<ToggleView>(control, new QRadioButton);
    default:
        return std::make_unique<PushButtonView>(control);
    }
}

}  // namespace toolbox
