// How a step fails.
#pragma once

#include <stdexcept>

// Thrown for what a person could not do, or would not see. Never thrown through an event handler.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};
