/*
 * Keeps a set of buttons exclusive: a hit or a selection switches one on and the rest off. No
 * choice is stored; it is read back from the controls.
 */
#include "services/ui/RadioButtons.h"

#include <algorithm>

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Events.h"

namespace {

void SwitchOnOnly(const std::vector<RadioButtons::Button>& buttons, ControlRef chosen)
{
    for (const RadioButtons::Button& button : buttons)
        SetControlValue(button.control, button.control == chosen);
}

}  // namespace

RadioButtons::RadioButtons(std::vector<Button> group) : buttons(std::move(group))
{
    // NULL must go before the buttons are used: `select` passes NULL to switch all of them off,
    // and it would match such an entry.
    std::erase_if(buttons, [](const Button& button) { return !button.control; });
    for (const Button& button : buttons) {
        // Each handler has its own copy of the group, so it does not depend on this object's
        // lifetime.
        InstallEventHandler(button.control, {kEventControlHit}, [all = buttons](const Event& event) {
            SwitchOnOnly(all, event.control);
            return eventNotHandledErr;
        });
    }
}

std::optional<SInt32> RadioButtons::value() const
{
    const auto on = std::ranges::find_if(buttons, GetControlValue, &Button::control);
    return on == buttons.end() ? std::nullopt : std::optional(on->value);
}

bool RadioButtons::select(SInt32 value) const
{
    const auto found = std::ranges::find(buttons, value, &Button::value);
    SwitchOnOnly(buttons, found == buttons.end() ? nullptr : found->control);
    return found != buttons.end();
}

void RadioButtons::selectOrFirst(SInt32 value) const
{
    // A failed `select` has already switched all buttons off.
    if (!select(value) && !buttons.empty())
        SwitchOnOnly(buttons, buttons.front().control);
}
