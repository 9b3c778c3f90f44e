/*
 * Runs a dialog from loading to answer. The constructor installs the command handling, the caller
 * adds its own handlers and checks, and `run` blocks until `end` stores a result and stops the
 * loop. The handlers are then removed, but the window lasts as long as the object.
 */
#include "services/ui/ModalDialog.h"

#include "services/System.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/InputLimiter.h"

namespace {

// The button keeps its right edge, after moving left by `shift`. Answers how far its left edge has gone.
SInt32 WidenToTitle(ControlRef button, SInt32 shift)
{
    // With edges at 200 and 270 and a title that needs 90, the left edge goes to 180 and the
    // answer is 20, by which the next button has to move.
    const Rect before = GetControlBounds(button);
    Rect after = before.movedBy(-shift, 0);
    after.left = after.right - std::max(before.width(), GetBestControlRect(button).width());
    SetControlBounds(button, after);
    return before.left - after.left;
}

}  // namespace

ModalDialog::ModalDialog(CFBundleRef bundle, std::string_view file, std::string_view name)
    : InterfaceWindow(bundle, file, name), resources(bundle)
{
    installed.install(window(), {kEventCommandProcess}, [this](const Event& event) { return handleCommand(event); });

    ControlRef ok = GetWindowDefaultButton(window());
    const SInt32 shift = WidenToTitle(ok, 0);
    // Cancel gives way by what OK has taken. One button in both roles must not be adjusted twice.
    if (ControlRef cancel = GetWindowCancelButton(window()); cancel != ok)
        WidenToTitle(cancel, shift);
}

void ModalDialog::setEnabled(std::initializer_list<ControlID> ids, bool enabled)
{
    for (const ControlID id : ids)
        SetControlEnabled(control(id), enabled);
}

void ModalDialog::setVisible(std::initializer_list<ControlID> ids, bool visible)
{
    for (const ControlID id : ids)
        SetControlVisible(control(id), visible);
}

void ModalDialog::onHit(ControlID id, std::function<void()> action)
{
    installed.onHit(control(id), std::move(action));
}

void ModalDialog::onCommand(FourCharCode command, std::function<void()> action)
{
    installed.onCommand(window(), command, std::move(action));
}

void ModalDialog::enableOK(bool enabled)
{
    SetControlEnabled(GetWindowDefaultButton(window()), enabled);
}

void ModalDialog::enableOKWhileTextIsEntered()
{
    // One pair of handlers at the window serves its limited fields, whichever of them has changed.
    installed.observe(window(), {kEventInputEmpty}, [this] { enableOK(false); });
    installed.observe(window(), {kEventInputLongEnough}, [this] { enableOK(true); });
}

SInt16 ModalDialog::run()
{
    RunAppModalLoopForWindow(window());
    installed.removeAll();
    return result;
}

void ModalDialog::end(SInt16 dialogResult)
{
    // `run` returns this after the loop; without a call to `end` it stays kDialogCancel.
    result = dialogResult;
    QuitAppModalLoopForWindow(window());
}

OSStatus ModalDialog::handleCommand(const Event& event)
{
    switch (event.command.commandID) {
    case kHICommandOK:
        // Without a check OK always ends the dialog. A refusal still answers noErr, for the
        // command has been dealt with.
        if (!acceptsOK || acceptsOK())
            end(kDialogOK);
        return noErr;
    case kHICommandCancel:
        end(kDialogCancel);
        return noErr;
    case kCommandDialogHelp:
        return helpPage.empty() ? eventNotHandledErr : DisplayHelp(resources, helpPage);
    default:
        return eventNotHandledErr;
    }
}
