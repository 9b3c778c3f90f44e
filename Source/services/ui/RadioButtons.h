// Radio buttons that stand apart, each beside its picture say, but act as one group.
#pragma once

#include <optional>
#include <vector>

#include "platform/toolbox/Handles.h"

// Each button stands for a value. A click switches the others off before any handler of the window hears of it. This
// only refers to the controls, which keep the handlers.
class RadioButtons {
public:
    struct Button {
        ControlRef control;
        SInt32 value;
    };

    RadioButtons() = default;
    explicit RadioButtons(std::vector<Button> buttons);

    // Of the first button that is on.
    std::optional<SInt32> value() const;
    // False, and all are off, when no button stands for the value.
    bool select(SInt32 value) const;
    void selectOrFirst(SInt32 value) const;

private:
    std::vector<Button> buttons;
};
