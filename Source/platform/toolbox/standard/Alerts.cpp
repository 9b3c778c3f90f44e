/*
 * Builds an alert from ordinary toolbox controls, runs it modally and turns the command that ended
 * it into a response. Layout goes from top to bottom: the icon and paragraphs come first, their
 * height places the buttons, and the buttons fix the window's height. The buttons and Escape reach
 * a single handler as commands, which records the answer and quits the loop. The beep is separate
 * and goes through a replaceable function.
 */
#include "platform/toolbox/Alerts.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "platform/toolbox/Application.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Windows.h"

namespace {

constexpr SInt32 kWidth = 440;
constexpr SInt32 kMargin = 20;
constexpr SInt32 kGap = 8;
constexpr SInt32 kIconSize = 48;
// 20 + 48 + 16 = 84, which leaves the text 440 - 20 - 84 = 336 wide.
constexpr SInt32 kTextLeft = kMargin + kIconSize + 16;
constexpr SInt32 kButtonHeight = 24;
constexpr FourCharCode kAlternateCommand = 'altn';

std::function<void()> gBeeper;

void AddIcon(ControlRef root, AlertLevel level)
{
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    if (level != AlertLevel::Note)
        icon = level == AlertLevel::Stop ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
    ControlRef view = CreateControl(root, ControlKind::ImageView, Rect::At(kMargin, kMargin, kIconSize, kIconSize));
    static_cast<QLabel*>(GetControlWidget(view))
        ->setPixmap(QApplication::style()->standardIcon(icon).pixmap(kIconSize));
}

// Answers where the next paragraph would start.
SInt32 AddParagraph(ControlRef root, SInt32 top, std::string_view text, bool bold)
{
    // An empty paragraph takes no room, not even the gap.
    if (text.empty())
        return top;
    Rect bounds{kTextLeft, top, kWidth - kMargin, top + kIconSize};
    ControlRef label = CreateControl(root, ControlKind::StaticText, bounds);
    SetControlFontStyle(label, {.bold = bold});
    SetControlText(label, text);
    // The height depends on font, text and width, so all three are set before measuring; the first
    // height is provisional.
    bounds.bottom = top + GetControlWidget(label)->heightForWidth(bounds.width());
    SetControlBounds(label, bounds);
    return bounds.bottom + kGap;
}

ControlRef AddButton(ControlRef root, SInt32 right, SInt32 top, std::string_view title, FourCharCode command)
{
    ControlRef button = CreateControl(root, ControlKind::PushButton, Rect::At(0, top, 0, kButtonHeight));
    SetControlText(button, title);
    SetControlCommandID(button, command);
    // Measured after the title is set, then aligned to the right: a best width of 84 ending at 420
    // starts at 336.
    const Rect best = GetBestControlRect(button);
    SetControlBounds(button, best.movedTo(right - best.width(), top));
    return button;
}

AlertResponse ResponseFor(FourCharCode command)
{
    if (command == kHICommandOK)
        return AlertResponse::Default;
    // Any command other than the two buttons' counts as Cancel, including the one Escape sends.
    return command == kAlternateCommand ? AlertResponse::Alternate : AlertResponse::Cancel;
}

}  // namespace

AlertResponse CFUserNotificationDisplayAlert(AlertLevel level, std::string_view header, std::string_view message,
                                             std::string_view defaultTitle, std::string_view alternateTitle)
{
    // The height is provisional until the buttons have been placed.
    WindowRef window = CreateNewWindow(WindowClass::Alert, kWidth, kWidth);
    SetWindowTitle(window, header);
    ControlRef root = GetRootControl(window);
    AddIcon(root, level);
    // The inner call places the header and its result is the message's top. The last gap is taken
    // off again.
    const SInt32 textBottom = AddParagraph(root, AddParagraph(root, kMargin, header, true), message, false) - kGap;

    // Short text still clears the icon: with no text at all the bottom is 20 - 8 = 12, so 68 wins,
    // the buttons start at 88 and the window is 88 + 24 + 20 = 132 high.
    const SInt32 buttonTop = std::max(textBottom, kMargin + kIconSize) + kMargin;
    ControlRef defaultButton = AddButton(root, kWidth - kMargin, buttonTop, defaultTitle, kHICommandOK);
    SetWindowDefaultButton(window, defaultButton);
    // With a single button Escape clicks it and the answer is Default. With two, no cancel button
    // is set, so Escape sends its command and the answer is Cancel.
    if (alternateTitle.empty())
        SetWindowCancelButton(window, defaultButton);
    else
        AddButton(root, GetControlBounds(defaultButton).left - kGap, buttonTop, alternateTitle, kAlternateCommand);
    SizeWindow(window, kWidth, buttonTop + kButtonHeight + kMargin);

    AlertResponse response = AlertResponse::Cancel;
    // The handler refers to locals of this function, so the window must be disposed before
    // returning. If the loop ends without a command, the answer stays Cancel.
    InstallEventHandler(window, {kEventCommandProcess}, [&](const Event& event) {
        response = ResponseFor(event.command.commandID);
        return QuitAppModalLoopForWindow(window);
    });
    RunAppModalLoopForWindow(window);
    DisposeWindow(window);
    return response;
}

void CFUserNotificationDisplayNotice(AlertLevel level, std::string_view header, std::string_view message)
{
    CFUserNotificationDisplayAlert(level, header, message, "OK", {});
}

void SysBeep()
{
    // An empty function, as at the start, means the system beep.
    if (gBeeper)
        gBeeper();
    else
        QApplication::beep();
}

void SetBeeper(std::function<void()> beeper)
{
    gBeeper = std::move(beeper);
}
