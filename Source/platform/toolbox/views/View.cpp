/*
 * Passes a control's geometry, state, font and help on to the one widget that its view holds, and
 * picks the kind of view for a control. CreateView sorts the control kinds into families and
 * leaves the exact class to each family's factory. Who deletes the widget is settled in the
 * destructor: its parent, if goWithParent was called, or else the view.
 */
#include "platform/toolbox/views/View.h"

#include <QPainter>
#include <QWidget>

namespace toolbox {

namespace {

// At 96 pixels to the inch, 12 points are 16 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

Qt::Alignment ToQAlignment(TextAlignment alignment)
{
    if (alignment == TextAlignment::Center)
        return Qt::AlignHCenter;
    return alignment == TextAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

// The raw pointer does not notice when the widget is deleted; the QPointer turns null then, and
// the destructor goes by it.
View::View(Control& control, QWidget* widget) : control(control), ownWidget(widget), widgetAlive(widget) {}

View::~View()
{
    if (!widgetAlive)
        return;
    // The widget outlives the view, and setParent below sends it events. None may reach a filter
    // whose derived part is already destroyed.
    ownWidget->removeEventFilter(this);
    if (ownedByParent)
        return;
    // Out of its parent, it cannot be deleted with that before its own time comes.
    ownWidget->setParent(nullptr);
    ownWidget->deleteLater();
}

void View::setParent(QWidget* parent)
{
    // QWidget::setParent moves the widget to (0, 0) and hides it. The position is put back here,
    // but showing it again is up to the caller.
    const QRect geometry = ownWidget->geometry();
    ownWidget->setParent(parent);
    ownWidget->setGeometry(geometry);
}

void View::setVisible(bool visible)
{
    ownWidget->setVisible(visible);
}

void View::setEnabled(bool enabled)
{
    ownWidget->setEnabled(enabled);
}

void View::setBounds(Rect bounds)
{
    ownWidget->setGeometry(bounds.left, bounds.top, bounds.width(), bounds.height());
    // Comes after the new geometry, so that an override can measure the widget.
    boundsChanged();
}

Rect View::bounds() const
{
    return Rect::At(ownWidget->x(), ownWidget->y(), ownWidget->width(), ownWidget->height());
}

QSize View::bestSize() const
{
    // A plain widget without a layout has an invalid hint; its present size stands in.
    const QSize hint = ownWidget->sizeHint();
    return hint.isValid() ? hint : ownWidget->size();
}

void View::invalidate()
{
    ownWidget->update();
}

void View::takeFocus()
{
    // With the Tab reason, a line edit selects its whole text.
    focusWidget()->setFocus(Qt::TabFocusReason);
}

void View::setFontStyle(const ControlFontStyle& style)
{
    if (style.points || style.bold) {
        QFont font = ownWidget->font();
        if (style.points)
            font.setPixelSize(qRound(*style.points * kPixelsPerPoint));
        // A style that sets only the size keeps the present weight.
        font.setBold(style.bold.value_or(font.bold()));
        ownWidget->setFont(font);
    }
    if (style.color) {
        const QColor color = QColor::fromRgba64(style.color->red, style.color->green, style.color->blue);
        QPalette palette = ownWidget->palette();
        // The disabled group is left alone, so a disabled control still looks dimmed.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, color);
            palette.setColor(group, QPalette::Text, color);
        }
        ownWidget->setPalette(palette);
    }
    if (style.alignment)
        setAlignment(ToQAlignment(*style.alignment));
}

void View::setHelpTag(const QString& tag)
{
    ownWidget->setToolTip(tag);
    ownWidget->setAccessibleDescription(tag);
}

std::unique_ptr<View> CreateView(Control& control)
{
    using enum ControlKind;
    switch (control.kind()) {
    case UserPane:
    case GroupBox:
    case Tabs:
    case RadioGroup:
        return CreateContainerView(control);
    case Separator:
    case StaticText:
    case ImageView:
    case ChasingArrows:
        return CreateDisplayView(control);
    case PushButton:
    case HelpButton:
    case CheckBox:
    case RadioButton:
        return CreateButtonView(control);
    case BevelButton:
    case PopupButton:
        return CreateMenuButtonView(control);
    case EditText:
    case PasswordText:
    case MultilineText:
    case ComboBox:
    case SearchField:
        return CreateFieldView(control);
    case LittleArrows:
    case Slider:
    case Clock:
        return CreateNumberView(control);
    case CustomView:
        return CreateCustomView(control);
    case DataBrowser:
        break;
    }
    // Reached by DataBrowser and by any value that has no case.
    return CreateListView(control);
}

void DrawFocusRing(QPainter& painter, const QPalette& palette, const QRectF& rect, double width, double radius)
{
    QColor ring = palette.color(QPalette::Highlight);
    ring.setAlphaF(0.8f);
    painter.setPen(QPen(ring, width));
    painter.drawRoundedRect(rect, radius, radius);
}

}  // namespace toolbox
