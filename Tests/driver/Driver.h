// Works whatever windows are open by a list of steps, with real mouse and key events. Tests/README.md lists the steps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printing/PMTicket.h"

// What steps need besides the windows.
struct Stage {
    PMTicketRef ticket = nullptr;  // for `expect ticket`
    std::string home = {};         // where `wander` may write
};

struct StepFailure {
    int line = 0;
    std::string reason;
};

// Calls `openWindows` and does the steps inside its modal loops. When they run out or one fails, whatever is still
// open is cancelled. Needs an Application.
std::optional<StepFailure> DriveWindows(std::string_view steps, const Stage& stage,
                                        const std::function<void()>& openWindows);
