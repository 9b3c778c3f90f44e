// Controls that only show something.
#include <QLabel>
#include <QProgressBar>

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
        QPalette palette = shown.palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Midlight));
        shown.setPalette(palette);
    }
};

class ChasingArrowsView final : public ViewOf<QProgressBar> {
public:
    explicit ChasingArrowsView(Control& owner) : ViewOf(owner)
    {
        shown.setRange(0, 0);
        shown.setTextVisible(false);
    }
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
        return std::make_unique<StaticTextView>(control);
    }
}

}  // namespace toolbox
