// Controls that only show something.
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "platform/graphics/QtGraphics.h"
#include "platform/toolbox/views/View.h"

namespace toolbox {

namespace {

class StaticTextView final : public ViewOf<QLabel> {
public:
    explicit StaticTextView(Control& owner) : ViewOf(owner) { shown.setTextFormat(Qt::PlainText); }

    QString text() const override { return shown.text(); }
    void setText(const QString& text) override { shown.setText(text); }

    QSize bestSize() const override
    {
        // The text is measured unwrapped, with 2 pixels to spare in width. A low label keeps its
        // height: text of 80 by 16 in a label 22 high gives 82 by 22, but 82 by 16 in one 60 high.
        const QSize size = shown.fontMetrics().size(0, shown.text());
        return {size.width() + 2, isOneLineHigh() ? std::max(size.height(), shown.height()) : size.height()};
    }

private:
    bool isOneLineHigh() const
    {
        constexpr int kTallestRow = 26;
        return shown.height() <= kTallestRow;
    }

    void setAlignment(Qt::Alignment horizontal) override
    {
        shown.setAlignment(horizontal | (isOneLineHigh() ? Qt::AlignVCenter : Qt::AlignTop));
    }

    void boundsChanged() override
    {
        // A new height can cross the limit between one line and several, so wrapping and vertical
        // alignment are both chosen again. The mask drops the old vertical flag, which would
        // otherwise be combined with the new one.
        shown.setWordWrap(!isOneLineHigh());
        setAlignment(shown.alignment() & Qt::AlignHorizontal_Mask);
    }
};

class ImageView final : public ViewOf<QLabel> {
public:
    explicit ImageView(Control& owner) : ViewOf(owner) { shown.setAlignment(Qt::AlignCenter); }

    void setImage(CGImageRef image) override { shown.setPixmap(QPixmap::fromImage(ToQImage(image))); }
};

class SeparatorView final : public ViewOf<QFrame> {
public:
    explicit SeparatorView(Control& owner) : ViewOf(owner)
    {
        shown.setFrameStyle(int{QFrame::HLine} | QFrame::Plain);
        // A plain line is drawn in the WindowText colour, so a softer line needs that colour
        // changed, for this widget alone.
        QPalette palette = shown.palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Midlight));
        shown.setPalette(palette);
    }
};

// Spokes that fade behind the darkest one, which goes round while the spinner is on screen and rests when it is not.
class Spinner final : public QWidget {
public:
    Spinner()
    {
        constexpr int kStepMilliseconds = 100;
        turning.setInterval(kStepMilliseconds);
        connect(&turning, &QTimer::timeout, this, [this] {
            // Eight steps of 100 milliseconds make a turn of 0.8 seconds.
            step = (step + 1) % kSpokes;
            update();
        });
    }

private:
    static constexpr int kSpokes = 8;

    void showEvent(QShowEvent*) override { turning.start(); }
    void hideEvent(QHideEvent*) override { turning.stop(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double side = std::min(width(), height());
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(step * 360.0 / kSpokes);

        QColor color = palette().color(QPalette::WindowText);
        // For a side of 32 the pen is 4 wide and a spoke runs from about 7 to 13.4 out from the
        // centre; the floor of 1.5 keeps the spokes of a small spinner visible.
        QPen pen(color, std::max(1.5, side / 8), Qt::SolidLine, Qt::RoundCap);
        // Spoke 1 has an opacity of 1/8 and spoke 8 is opaque, each 45 degrees clockwise of the
        // one before, so the darkest leads the way round and a new step turns the whole picture by
        // one spoke.
        for (int spoke = 1; spoke <= kSpokes; ++spoke) {
            color.setAlphaF(static_cast<float>(spoke) / kSpokes);
            pen.setColor(color);
            painter.setPen(pen);
            painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
            painter.rotate(360.0 / kSpokes);
        }
    }

    QTimer turning{this};
    int step = 0;
};

class ChasingArrowsView final : public ViewOf<Spinner> {
public:
    explicit ChasingArrowsView(Control& owner) : ViewOf(owner) {}
};

}  // namespace

std::unique_ptr<View> CreateDisplayView(Control& control)
{
    switch (control.kind()) {
    case ControlKind::ImageView:
        return std::make_unique<ImageView>(control);
    case ControlKind::Separator:
        return std::make_unique<SeparatorView>(control);
    case ControlKind::ChasingArrows:
        return std::make_unique<ChasingArrowsView>(control);
    default:
        // A kind without a case of its own is shown as text.
        return std::make_unique<StaticTextView>(control);
    }
}

}  // namespace toolbox
