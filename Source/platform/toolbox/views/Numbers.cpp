// Little arrows, sliders and the clock.
#include <QAbstractButton>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimeEdit>

#include "platform/toolbox/views/View.h"

namespace toolbox {

namespace {

// One button with two halves, which repeats while it is held. The keyboard has the field beside it.
class LittleArrows final : public QAbstractButton {
public:
    // Auto-repeat makes Qt emit pressed again and again while the mouse is held, so one hold gives
    // many steps. Without focus, a click leaves the keyboard where it was.
    LittleArrows()
    {
        setAutoRepeat(true);
        setFocusPolicy(Qt::NoFocus);
    }

    ControlPartCode heldPart = kControlNoPart;

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Set before the base class runs, since that emits pressed at once and the view's handler
        // reads the half from here. At a height of 25 the division gives 12, so y = 11.9 is up and
        // y = 12 is down.
        heldPart = event->position().y() < height() / 2 ? kControlUpButtonPart : kControlDownButtonPart;
        QAbstractButton::mousePressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);

        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        drawArrow(painter, kControlUpButtonPart, -1);
        drawArrow(painter, kControlDownButtonPart, 1);
    }

    void drawArrow(QPainter& painter, ControlPartCode part, double direction) const
    {
        // Each arrow has its base 2.5 from the middle and its tip at 6.5: with the middle at y =
        // 11, direction -1 puts the tip at 4.5.
        const QPointF middle = QRectF(rect()).center();
        const QPointF corners[] = {middle + QPointF(-3.5, 2.5 * direction), middle + QPointF(3.5, 2.5 * direction),
                                   middle + QPointF(0, 6.5 * direction)};
        painter.setBrush(palette().color(isDown() && heldPart == part ? QPalette::Highlight : QPalette::ButtonText));
        painter.drawPolygon(corners, std::size(corners));
    }
};

class LittleArrowsView final : public ViewOf<LittleArrows> {
public:
    explicit LittleArrowsView(Control& owner) : ViewOf(owner)
    {
        whenUser(&shown, &QAbstractButton::pressed, [this] { control.track(shown.heldPart); });
    }
};

class SliderView final : public ViewOf<QSlider> {
public:
    explicit SliderView(Control& owner) : ViewOf(owner, new QSlider(Qt::Horizontal))
    {
        // The value is stored first, so that whatever track sets off reads the new one.
        whenUser(&shown, &QSlider::valueChanged, [this] {
            control.setValue(shown.value());
            control.track(kControlIndicatorPart);
        });
    }

    void showValue() override
    {
        // A new range can clamp the old value: from 80 under a new maximum of 50, the slider would
        // report 50 as the user's doing, and the handler would overwrite the control's value
        // before it is read below.
        const QSignalBlocker quiet(shown);
        shown.setRange(control.minimum(), control.maximum());
        shown.setValue(control.value());
    }
};

// The control's value counts seconds from midnight: 5400 shows as 01:30. addSecs wraps round the
// day, so 86400 shows as midnight again.
class ClockView final : public ViewOf<QTimeEdit> {
public:
    explicit ClockView(Control& owner) : ViewOf(owner)
    {
        whenUser(&shown, &QTimeEdit::timeChanged, [this] { control.setValue(kMidnight.secsTo(shown.time())); });
    }

    bool isField() const override { return true; }
    QString text() const override { return shown.text(); }

    void showValue() override
    {
        // Setting the time that it has already would disturb the typing.
        if (const QTime time = kMidnight.addSecs(control.value()); time != shown.time()) {
            const QSignalBlocker quiet(shown);
            shown.setTime(time);
        }
    }

private:
    // Not a default QTime, which is null and gives addSecs nothing to count from.
    static constexpr QTime kMidnight = QTime::fromMSecsSinceStartOfDay(0);
};

}  // namespace

std::unique_ptr<View> CreateNumberView(Control& control)
{
    if (control.kind() == ControlKind::Slider)
        return std::make_unique<SliderView>(control);
    if (control.kind() == ControlKind::Clock)
        return std::make_unique<ClockView>(control);
    return std::make_unique<LittleArrowsView>(control);
}

}  // namespace toolbox
