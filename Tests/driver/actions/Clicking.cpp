// Buttons, arrows, sliders and whole windows.

#include <QDialog>
#include <QWidget>

#include <algorithm>

#include "driver/Refusal.h"
#include "driver/Words.h"
#include "driver/actions/Actions.h"
#include "driver/actions/Input.h"
#include "driver/inspection/Screen.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Windows.h"

namespace {

void ClickRole(ControlRef button, const std::string& role)
{
    // A window need not have such a button, and the role says in the message which one was wanted.
    if (!IsValidControlHandle(button))
        throw Refusal("the window \"" + FrontTitle() + "\" has no " + role + " button");
    Click(button);
}

}  // namespace

// Menus are closed first, since an open one would catch the events meant for the control. The
// window is checked before the control's own state, because an earlier event may have brought
// another window to the front. An empty list of kinds admits every kind.
QWidget& Reach(ControlRef control, std::initializer_list<ControlKind> kinds)
{
    CloseMenus();
    if (GetControlOwner(control) != WindowInFront())
        throw Refusal("the control is no longer in the front window");
    if (!IsControlVisible(control))
        throw Refusal(NameOf(control) + " is hidden");
    if (!TakesInput(control))
        throw Refusal(NameOf(control) + " is disabled");
    if (!std::empty(kinds) && std::ranges::count(kinds, *GetControlKind(control)) == 0)
        throw Refusal(NameOf(control) + " is not the kind of control for this step");
    return *GetControlWidget(control);
}

void Click(ControlRef control)
{
    // The frame of a check box or a radio button may be much wider than its mark and title.
    constexpr int kMarkCenter = 7;
    QWidget& widget = Reach(control);
    const auto kind = GetControlKind(control);
    const bool hasMark = kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
    ClickAt(widget, hasMark ? QPoint(kMarkCenter, widget.height() / 2) : widget.rect().center());
}

void ClickOK()
{
    // Standard dialogs are answered by a direct call, without looking for a button among the
    // toolbox's controls.
    if (StandardDialog())
        StandardDialog()->accept();
    else
        ClickRole(GetWindowDefaultButton(WindowInFront()), "default");
}

void ClickCancel()
{
    if (StandardDialog())
        StandardDialog()->reject();
    else if (FrontKind() == WindowKind::Alert)
        PressKey(Qt::Key_Escape);
    else
        ClickRole(GetWindowCancelButton(WindowInFront()), "cancel");
}

// Undoes one layer a call: open menus, else a standard dialog, else the window. Run calls it again
// on later turns while anything is left open.
void CancelFrontWindow()
{
    if (CloseMenus())
        return;
    if (StandardDialog())
        return StandardDialog()->reject();
    if (WindowRef window = FrontWindow()) {
        PressKey(Qt::Key_Escape);
        // Ends the loop even of a window that ignores Escape, so that a run cannot hang on it.
        QuitAppModalLoopForWindow(window);
    }
}

void ClickArrow(ControlRef arrows, bool up)
{
    QWidget& widget = Reach(arrows, {ControlKind::LittleArrows});
    // Aims at the middle of the upper or the lower half: at a height of 24, up is clicked at 6 and
    // down at 18.
    ClickAt(widget, {widget.width() / 2, widget.height() * (up ? 1 : 3) / 4});
}

void Slide(ControlRef slider, SInt32 value)
{
    // The arrow keys go to the widget that has the focus.
    Reach(slider, {ControlKind::Slider}).setFocus(Qt::TabFocusReason);
    for (SInt32 distance = 0; (distance = value - GetControlValue(slider)) != 0;) {
        PressKey(distance > 0 ? Qt::Key_Right : Qt::Key_Left);
        // Each key press must bring the value closer, or the loop might never end. From 3 to 5 the
        // distance goes from 2 to 1 to 0. A slider that stands still at its end is refused, and so
        // is one that jumps from 0 to 4 when 2 is wanted, as the distance stays 2.
        if (std::abs(value - GetControlValue(slider)) >= std::abs(distance))
            throw Refusal(NameOf(slider) + " stops at " + std::to_string(GetControlValue(slider)));
    }
}

void Resize(SInt32 width, SInt32 height)
{
    QWidget& window = FrontWidget();
    // Equal limits mean a fixed size, on which resize() would have no effect and report nothing.
    if (window.minimumSize() == window.maximumSize())
        throw Refusal("the window \"" + FrontTitle() + "\" cannot be resized");
    window.resize(width, height);
}
