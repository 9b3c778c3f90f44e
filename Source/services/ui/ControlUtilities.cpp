/*
 * Fits, moves, shows and hides the controls of panels. Best-size fitting handles one direction at
 * a time: the width is settled first because the height may depend on it. Both ways of switching
 * tabs end in the routine that shows or hides one pane.
 */
#include "services/ui/ControlUtilities.h"

#include "platform/toolbox/TextFields.h"

namespace {

// One direction of a control's bounds.
struct Extent {
    SInt32 start;
    SInt32 size;
};

// Spare room is negative when the control must grow. From start 100 and size 80 to a best size of
// 60, a kept end gives start 120, and no kept edge gives 110. With both edges kept the size stays,
// so the shift gains nothing.
Extent Fitted(Extent now, SInt32 bestSize, bool keepsStart, bool keepsEnd, SInt32* shift)
{
    const SInt32 spare = now.size - bestSize;
    Extent fitted = keepsStart && keepsEnd ? now : Extent{now.start, bestSize};
    if (!keepsStart)
        fitted.start += keepsEnd ? spare : spare / 2;
    if (shift) {
        fitted.start += *shift;
        *shift += fitted.size - now.size;
    }
    return fitted;
}

}  // namespace

void SetControlsEnabled(std::initializer_list<ControlRef> controls, bool enabled)
{
    for (ControlRef control : controls)
        SetControlEnabled(control, enabled);
}

void TranslateView(ControlRef view, SInt32 dx, SInt32 dy)
{
    SetControlBounds(view, GetControlBounds(view).movedBy(dx, dy));
}

OSStatus SetControlBestRect(ControlRef control, UInt32 anchors, SInt32* horizontalShift, SInt32* verticalShift)
{
    // The shifts stay unchanged, so a row can go on past such a control.
    if (!IsValidControlHandle(control))
        return noErr;

    const Rect now = GetControlBounds(control);
    const Rect best = GetBestControlRect(control);
    const Extent x =
        Fitted({now.left, now.width()}, best.width(), anchors & kAnchorLeft, anchors & kAnchorRight, horizontalShift);

    // A text that may not grow sideways needs more lines.
    const bool wraps = x.size > 0 && x.size < best.width();
    // Only a control anchored at both sides can wrap. A best size of 300 by 16 in a width of 100
    // gives 16 + 16 * 300 / 100 = 64.
    const SInt32 height = best.height() + (wraps ? best.height() * best.width() / x.size : 0);
    const Extent y =
        Fitted({now.top, now.height()}, height, anchors & kAnchorTop, anchors & kAnchorBottom, verticalShift);
    return SetControlBounds(control, Rect::At(x.start, y.start, x.size, y.size));
}

OSStatus SetupTextViewControl(ControlRef pane, SInt16 fontSize)
{
    if (const OSStatus status = YASTControlAttachToExistingControl(pane))
        return status;
    SetControlFontStyle(pane, {.points = fontSize});
    SetControlReadOnly(pane, true);
    return UpdateSummaryTextView(pane, "");
}

OSStatus UpdateSummaryTextView(ControlRef view, std::string_view text)
{
    // Every panel switch shows all summaries again, mostly unchanged.
    return IsValidControlHandle(view) && GetControlText(view) == text ? noErr : SetControlText(view, text);
}

void SetPaneShown(ControlRef pane, bool shown)
{
    if (shown)
        ActivateControl(pane);
    SetControlVisible(pane, shown);
    SetControlEnabled(pane, shown);
    if (!shown)
        DeactivateControl(pane);
}

void UpdateTabControl(ControlRef tabs, std::span<const ControlRef> panes)
{
    SInt32 tab = 0;
    for (ControlRef pane : panes)
        SetPaneShown(pane, ++tab == GetControlValue(tabs));
}

// The panes are sought in the parent of the tabs; the tabs' own value is not read.
void selectItemOfTabControl(ControlRef tabs, SInt32 item, std::span<const SInt32> paneIDs)
{
    SInt32 tab = 0;
    for (const SInt32 id : paneIDs)
        SetPaneShown(FindControlByID(GetSuperControl(tabs), {GetControlID(tabs).signature, id}), ++tab == item);
}
