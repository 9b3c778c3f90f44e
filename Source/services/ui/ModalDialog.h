// The skeleton of every dialog: it loads the window, owns the handlers, answers OK, Cancel and Help, runs and disposes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/Conventions.h"
#include "services/settings/Localization.h"
#include "services/ui/EventHandlers.h"
#include "services/ui/InterfaceWindow.h"

class ModalDialog : public InterfaceWindow {
public:
    // OK and Cancel are widened to their titles where those need it.
    ModalDialog(CFBundleRef bundle, std::string_view file, std::string_view name);

    CFBundleRef bundle() const { return resources; }
    // What is installed here is asked before the dialog's own handling, and is removed when `run` returns.
    EventHandlers& handlers() { return installed; }

    // For the texts that the interface file cannot know.
    void setTitle(std::string_view key) { SetLocalizedWindowTitle(resources, key, window()); }
    template <class... Arguments>
    void setText(ControlID id, std::string_view key, const Arguments&... arguments)
    {
        SetLocalizedStaticText(resources, key, control(id), arguments...);
    }

    SInt32 value(ControlID id) const { return GetControlValue(control(id)); }
    void setValue(ControlID id, SInt32 value) { SetControlValue(control(id), value); }
    void setEnabled(std::initializer_list<ControlID> ids, bool enabled);
    void setVisible(std::initializer_list<ControlID> ids, bool visible);

    // The page that kCommandDialogHelp opens.
    void setHelpPage(std::string_view page) { helpPage = page; }

    // Both act and then pass the event on.
    void onHit(ControlID id, std::function<void()> action);
    void onCommand(FourCharCode command, std::function<void()> action);

    // Asked at OK; the dialog stays open when it answers false.
    void onOK(std::function<bool()> accept) { acceptsOK = std::move(accept); }
    void enableOK(bool enabled);
    // From now on OK is disabled when a limited field (InputLimiter.h) becomes empty, and enabled when it has text.
    void enableOKWhileTextIsEntered();

    // kDialogOK or kDialogCancel. The controls can still be read afterwards.
    SInt16 run();
    // For commands of a dialog's own that end it.
    void end(SInt16 dialogResult);

private:
    OSStatus handleCommand(const Event& event);

    CFBundleRef resources;
    EventHandlers installed;
    std::string helpPage;
    std::function<bool()> acceptsOK;
    SInt16 result = kDialogCancel;
};
