// Opens Qt's own print dialog, lets it paint as it is shown, paints it once more as the bench's steps do, and cancels.
#include <QApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace {

// A window paints only once it is on the screen, so the dialog is closed only after its first paint.
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(QPrintDialog& dialog) : dialog(dialog) { dialog.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog && event->type() == QEvent::Paint && !painted) {
            painted = true;
            QTimer::singleShot(0, &dialog, [this] {
                dialog.repaint();
                dialog.reject();
            });
        }
        return false;
    }

private:
    QPrintDialog& dialog;
    bool painted = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const AfterFirstPaint closer(dialog);
    return dialog.exec();
}
