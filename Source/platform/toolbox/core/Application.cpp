#include "platform/toolbox/Application.h"

#include <errno.h>

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QSettings>
#include <QStyle>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Interface files are laid out for this font, and pictures are drawn for this background.
constexpr char kFontFamily[] = "Liberation Sans";
constexpr int kFontPixels = 13;
constexpr char kStyle[] = "Fusion";

constexpr int kExitWithoutDisplay = 2;

// Qt has no way to refuse a display but to abort, after a paragraph of advice.
void ReportOnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s: cannot open the display \"%s\"\n", program_invocation_short_name,
                 qgetenv("DISPLAY").constData());
    std::_Exit(kExitWithoutDisplay);
}

// The offscreen platform remarks on every window that it cannot raise or grab.
void ReportAllButPlatformRemarks(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The style's own disabled text is too faint to read.
QPalette WindowPalette()
{
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(150, 150, 150));
    return palette;
}

}  // namespace

bool Application::HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Application::Application(Screen screen)
{
    // Qt keeps the count and the arguments, and takes its own out of them.
    static int count;
    static const char* arguments[6];
    count = 0;
    for (const char* argument : {static_cast<const char*>(program_invocation_short_name), "-style", kStyle})
        arguments[count++] = argument;
    if (screen == Screen::Offscreen) {
        arguments[count++] = "-platform";
        arguments[count++] = "offscreen";
        // Qt's file dialog would add what test equipment does to the user's own history.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    }
    arguments[count] = nullptr;

    qInstallMessageHandler(ReportOnlyFatalMessages);
    QApplication::setDesktopSettingsAware(false);
    application = std::make_unique<QApplication>(count, const_cast<char**>(arguments));
    qInstallMessageHandler(ReportAllButPlatformRemarks);

    // Qt has just given the C library the user's locale; numbers in files must not follow it.
    std::setlocale(LC_NUMERIC, "C");

    QFont font(kFontFamily);
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);
    QApplication::setPalette(WindowPalette());
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
