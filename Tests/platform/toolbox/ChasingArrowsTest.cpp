#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "platform/toolbox/Application.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Windows.h"
#include "support/DialogTest.h"

namespace {

class ChasingArrows : public DialogTest {
protected:
    ChasingArrows() { GetWindowWidget(window)->show(); }
    ~ChasingArrows() override { DisposeWindow(window); }

    static void Wait(int milliseconds)
    {
        for (const QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QImage look() const { return GetControlWidget(arrows)->grab().toImage(); }
    bool isTurning() const { return GetControlWidget(arrows)->findChild<QTimer*>()->isActive(); }

    WindowRef window = CreateNewWindow(WindowClass::Dialog, 100, 100);
    ControlRef pane = CreateControl(GetRootControl(window), ControlKind::UserPane, Rect::At(0, 0, 100, 100));
    ControlRef arrows = CreateControl(pane, ControlKind::ChasingArrows, Rect::At(10, 10, 16, 16));
};

TEST_F(ChasingArrows, TurnWhileTheyAreShown)
{
    Wait(50);
    const QImage before = look();
    Wait(250);
    EXPECT_NE(look(), before);
    EXPECT_NE(look(), QImage(before.size(), before.format()));
}

TEST_F(ChasingArrows, RestWhileTheyOrTheirParentsAreHidden)
{
    EXPECT_TRUE(isTurning());
    SetControlVisible(arrows, false);
    EXPECT_FALSE(isTurning());
    SetControlVisible(arrows, true);
    EXPECT_TRUE(isTurning());
    SetControlVisible(pane, false);
    EXPECT_FALSE(isTurning());
    SetControlVisible(pane, true);
    GetWindowWidget(window)->hide();
    EXPECT_FALSE(isTurning());
}

}  // namespace
