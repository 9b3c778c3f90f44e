// The widget behind a TView.
#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>

#include "platform/foundation/Text.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/TView.h"
#include "platform/toolbox/views/View.h"

namespace toolbox {

namespace {

// Followed by the flavour's four characters.
constexpr QLatin1String kFlavorMimeType("application/x-drag-flavor-");

// Keeps only the formats that TrackDrag writes: application/x-drag-flavor-TEXT yields the code for
// TEXT, while text/plain is skipped. A drag with no such format gives an empty list.
std::vector<DragFlavor> FlavorsOf(const QDropEvent& event)
{
    std::vector<DragFlavor> flavors;
    for (const QString& format : event.mimeData()->formats()) {
        if (!format.startsWith(kFlavorMimeType))
            continue;
        const QByteArray data = event.mimeData()->data(format);
        flavors.push_back(
            {FourCharCodeFromString(format.mid(kFlavorMimeType.size()).toStdString()), {data.begin(), data.end()}});
    }
    return flavors;
}

// QAbstractButton supplies the pressed state and the clicks. Its paintEvent is pure, so one is
// needed here, but CustomView's filter takes the paint events once there is a TView to draw.
class BlankButton final : public QAbstractButton {
    void paintEvent(QPaintEvent*) override {}
};

class CustomView final : public ViewOf<BlankButton> {
public:
    explicit CustomView(Control& owner) : ViewOf(owner)
    {
        shown.setFocusPolicy(Qt::TabFocus);
        shown.setAcceptDrops(true);
        shown.installEventFilter(this);
        whenUser(&shown, &QAbstractButton::clicked, [this] { custom->ControlHit(); });
    }

    QSize bestSize() const override
    {
        // The present size, grown where the constraints ask for more: 50 by 20 with constraints of
        // 80 by 10 gives 80 by 20.
        const Rect smallest = custom->GetSizeConstraints();
        return shown.size().expandedTo({smallest.width(), smallest.height()});
    }

    // Null from the construction of the widget until HIViewCreate moves the TView in, so
    // eventFilter checks it before use.
    std::unique_ptr<TView> custom;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Keeps the control alive until the event is dealt with, even if the TView's code lets go
        // of it meanwhile.
        const auto keep = control.weak_from_this().lock();
        if (!keep || !custom)
            return false;

        switch (event->type()) {
        case QEvent::Paint:
            paint();
            return true;
        case QEvent::MouseButtonPress:
            // Only noted: the button must still see the press, since track relies on isDown.
            pressedAt = static_cast<QMouseEvent*>(event)->position();
            return false;
        case QEvent::MouseMove:
            return track(static_cast<QMouseEvent*>(event)->position());
        case QEvent::DragEnter:
            event->setAccepted(custom->DragEnter(FlavorsOf(static_cast<QDropEvent&>(*event))));
            return true;
        case QEvent::DragLeave:
            custom->DragLeave();
            return true;
        case QEvent::Drop:
            event->setAccepted(custom->DragReceive(FlavorsOf(static_cast<QDropEvent&>(*event))) == noErr);
            return true;
        default:
            return false;
        }
    }

    void paint()
    {
        QPainter painter(&shown);
        CGContext context{painter};
        custom->Draw(&context);
    }

    bool track(QPointF position)
    {
        // Track is asked only while the button is down and the pointer has gone far enough. With a
        // start distance of 10, a press at (10, 10) and a move to (16, 15) give 6 + 5 = 11, which
        // is enough. It gets the point of the press, not the present one.
        return shown.isDown() && (position - pressedAt).manhattanLength() >= QApplication::startDragDistance() &&
               custom->Track({pressedAt.x(), pressedAt.y()});
    }

    QPointF pressedAt;
};

QAbstractButton& ButtonOf(const TView& view)
{
    return *static_cast<QAbstractButton*>(GetControlWidget(view.GetViewRef()));
}

}  // namespace

std::unique_ptr<View> CreateCustomView(Control& control)
{
    return std::make_unique<CustomView>(control);
}

}  // namespace toolbox

using namespace toolbox;

CGRect TView::Bounds() const
{
    return GetControlArea(control);
}

void TView::DrawThemeButton(CGContextRef context) const
{
    QAbstractButton& button = ButtonOf(*this);
    QStyleOptionButton option;
    option.initFrom(&button);
    // initFrom copies such things as size, enabled state and focus but not whether a button is
    // down, so that is added here.
    option.state.setFlag(QStyle::State_Sunken, button.isDown());
    button.style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &context->painter, &button);
}

void TView::TrackDrag(const DragFlavor& flavor, RGBColor picture) const
{
    constexpr int kPictureSize = 10;
    QPixmap square(kPictureSize, kPictureSize);
    square.fill(Qt::black);
    QPainter(&square).fillRect(square.rect().adjusted(1, 1, -1, -1),
                               QColor::fromRgba64(picture.red, picture.green, picture.blue));

    auto* contents = new QMimeData;
    contents->setData(kFlavorMimeType + ToQString(FourCharCodeToString(flavor.type)),
                      {reinterpret_cast<const char*>(flavor.data.data()), std::ssize(flavor.data)});

    // The drag will swallow the release of the mouse button, so the button is let up first; track
    // then finds it no longer down and starts no second drag.
    ButtonOf(*this).setDown(false);
    auto* drag = new QDrag(&ButtonOf(*this));
    drag->setMimeData(contents);
    drag->setPixmap(square);
    drag->setHotSpot({kPictureSize / 2, kPictureSize / 2});
    drag->exec(Qt::CopyAction);
}

ControlRef HIViewCreate(ControlRef parent, Rect bounds, std::unique_ptr<TView> view)
{
    // The view has to learn its control before it is moved away on the next line.
    ControlRef control = view->control = CreateControl(parent, ControlKind::CustomView, bounds);
    WithView<CustomView>(control, [&](CustomView& shown) { shown.custom = std::move(view); });
    return control;
}

OSStatus GetControlData(ControlRef view, FourCharCode tag, std::span<std::byte> buffer)
{
    // This answer stands when there is no CustomView to ask.
    OSStatus status = controlHandleInvalidErr;
    WithView<CustomView>(view, [&](CustomView& shown) { status = shown.custom->GetData(tag, buffer); });
    return status;
}

OSStatus SetControlData(ControlRef view, FourCharCode tag, std::span<const std::byte> data)
{
    OSStatus status = controlHandleInvalidErr;
    WithView<CustomView>(view, [&](CustomView& shown) { status = shown.custom->SetData(tag, data); });
    return status;
}
