// How the print dialog ends.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

enum ExitStatus { kExitPrinted = 0, kExitCancelled = 1, kExitError = 2 };

// Ends the program. `subject` is the option or file at fault. Never thrown through an extension or an event loop.
struct HostError : std::runtime_error {
    HostError(const std::string& subject, const std::string& reason) : runtime_error(subject + ": " + reason) {}
};

// Answers what `program` does; a HostError becomes one line on standard error and kExitError.
int RunReportingErrors(const std::function<int()>& program);
