// The fixture for the shared controls: an empty dialog that a test fills and then works.
#pragma once

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Windows.h"
#include "services/Conventions.h"
#include "support/DialogTest.h"

// The window, its two buttons and the handler that ends the modal loop are ready before a derived
// fixture's members are made, so those may call add in their initializers.
class ControlsTest : public DialogTest {
protected:
    ControlsTest()
    {
        SetWindowDefaultButton(window, addButton(kHICommandOK));
        SetWindowCancelButton(window, addButton(kHICommandCancel));
        // Each command that reaches the window ends the loop, so OK and Cancel close the dialog
        // alike.
        InstallEventHandler(window, {kEventCommandProcess},
                            [this](const Event&) { return QuitAppModalLoopForWindow(window); });
    }

    ~ControlsTest() override { DisposeWindow(window); }

    // Each control gets a row of its own, so none covers another.
    ControlRef add(ControlKind kind, SInt32 id)
    {
        constexpr SInt32 kRowPitch = 32;
        ControlRef control = CreateControl(GetRootControl(window), kind, Rect::At(0, kRowPitch * rows++, 200, 24));
        SetControlID(control, {kPDESignature, id});
        return control;
    }

    // The default argument is evaluated where work is called, so a failing step can be reported at
    // the test's own line.
    bool work(std::string_view steps, std::source_location caller = std::source_location::current())
    {
        const auto run = [this] { RunAppModalLoopForWindow(window); };
        return Drive(steps, run, caller);
    }

    const WindowRef window = CreateNewWindow(WindowClass::Dialog, 200, 400);

private:
    ControlRef addButton(FourCharCode command)
    {
        // Both buttons share the number 0 and are told apart by their commands.
        ControlRef button = add(ControlKind::PushButton, 0);
        SetControlCommandID(button, command);
        return button;
    }

    // Counts the buttons too: they take rows 0 and 1, so a test's first control starts at 64.
    SInt32 rows = 0;
};
