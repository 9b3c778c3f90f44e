// Panes, boxes and tabs. None paints a background, so that pictures look the same in all of them.
#include <QEvent>
#include <QPainter>
#include <QTabBar>

#include "platform/graphics/QtGraphics.h"
#include "platform/toolbox/views/View.h"

namespace toolbox {

namespace {

// Lets a plain QWidget be painted by the view: subclasses supply paint(), which is called from an
// event filter instead of a QWidget subclass.
class ContainerView : public ViewOf<QWidget> {
public:
    explicit ContainerView(Control& owner) : ViewOf(owner) { shown.installEventFilter(this); }

protected:
    virtual void paint(QPainter& painter) = 0;

    void drawFrame(QPainter& painter, int top) const
    {
        constexpr double kCornerRadius = 3;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(shown.palette().color(QPalette::Mid));
        // The half pixels put the thin line on pixel centres, so it stays sharp with antialiasing.
        painter.drawRoundedRect(QRectF(shown.rect()).adjusted(0.5, top + 0.5, -0.5, -0.5), kCornerRadius,
                                kCornerRadius);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // A draw handler may dispose of the control, so this holds it until painting is over.
        const auto keep = control.shared_from_this();
        QPainter painter(&shown);
        paint(painter);
        // True stops the event, so the widget's own painting does not run.
        return true;
    }
};

class PaneView final : public ContainerView {
public:
    using ContainerView::ContainerView;

private:
    void paint(QPainter& painter) override
    {
        CGContext context{painter};
        // The context is a local, so handlers can use it only during this event and the pointer is
        // cleared afterwards.
        control.drawingContext = &context;
        // Whatever clip, transform or pen the handler leaves behind must not affect the veil.
        painter.save();
        control.sendToSelf({.type = kEventControlDraw, .control = control.ref()});
        painter.restore();
        control.drawingContext = nullptr;

        // Only a disabled pane without children is dimmed. The veil covers 60 percent, so 40
        // percent of the picture shows through.
        if (!shown.isEnabled() && control.children().empty())
            dim(painter);
    }

    void dim(QPainter& painter) const
    {
        constexpr float kVeilOpacity = 0.6f;
        QColor veil = shown.palette().color(QPalette::Window);
        veil.setAlphaF(kVeilOpacity);
        painter.fillRect(shown.rect(), veil);
    }
};

class GroupBoxView final : public ContainerView {
public:
    using ContainerView::ContainerView;

    QString text() const override { return title; }
    void setText(const QString& text) override
    {
        title = text;
        shown.setAccessibleName(text);
        invalidate();
    }

private:
    void paint(QPainter& painter) override
    {
        constexpr int kTitleHeight = 20;
        painter.drawText(QRect(2, 0, shown.width(), kTitleHeight - 2), Qt::AlignVCenter, title);
        // Without a title the frame starts at the top edge; with one it starts at 20, below the
        // text.
        drawFrame(painter, title.isEmpty() ? 0 : kTitleHeight);
    }

    QString title;
};

// Control values count tabs from 1 while QTabBar counts from 0, so value 3 is index 2. Each
// crossing between the two adds or subtracts one.
class TabsView final : public ContainerView {
public:
    explicit TabsView(Control& owner) : ContainerView(owner)
    {
        bar.setDrawBase(false);
        bar.setExpanding(false);
        // The window reads the tab policy from this outer widget, though it is the bar that takes
        // the focus.
        shown.setFocusPolicy(Qt::TabFocus);
        shown.setFocusProxy(&bar);
        whenUser(&bar, &QTabBar::currentChanged, [this] {
            // The value is set before the click, so hit handlers see the new tab.
            control.setValue(bar.currentIndex() + 1);
            control.click();
        });
    }

    QWidget* focusWidget() const override { return &bar; }
    QString text() const override { return bar.tabText(bar.currentIndex()); }

    void append(const QString& title)
    {
        // QTabBar makes the first tab added current and signals it, which would otherwise pass for
        // a click by the user.
        const QSignalBlocker quiet(bar);
        bar.addTab(WithoutMnemonics(title));
        control.setRange(1, bar.count());
    }

    void showValue() override
    {
        // A tab selected by the program must not be reported as a click.
        const QSignalBlocker quiet(bar);
        bar.setCurrentIndex(control.value() - 1);
    }

private:
    static constexpr int kBarHeight = 28;
    static constexpr int kBarIndent = 8;

    // At a width of 300 the bar starts at 8 and is 284 wide.
    void boundsChanged() override { bar.setGeometry(kBarIndent, 0, shown.width() - 2 * kBarIndent, kBarHeight); }
    // The frame starts at 27, the bar's last row, so the two meet without a gap.
    void paint(QPainter& painter) override { drawFrame(painter, kBarHeight - 1); }

    // The parent widget owns the bar and deletes it.
    QTabBar& bar = *new QTabBar(&shown);
};

}  // namespace

std::unique_ptr<View> CreateContainerView(Control& control)
{
    if (control.kind() == ControlKind::GroupBox)
        return std::make_unique<GroupBoxView>(control);
    if (control.kind() == ControlKind::Tabs)
        return std::make_unique<TabsView>(control);
    // Every remaining kind becomes a pane, including the user pane that serves as a window's root.
    return std::make_unique<PaneView>(control);
}

}  // namespace toolbox

using namespace toolbox;

OSStatus AppendTab(ControlRef tabs, std::string_view title)
{
    // Each call adds at the end and raises the control's maximum to the new number of tabs.
    return WithView<TabsView>(tabs, [&](TabsView& view) { view.append(ToQString(title)); });
}
