// Opens Qt's own print dialog, paints it and cancels.
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QTimer::singleShot(0, [&] {
        dialog.repaint();
        dialog.reject();
    });
    return dialog.exec();
}
