#include "host/HostError.h"

#include <errno.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

int RunReportingErrors(const std::function<int()>& program)
{
    // A reader or a printer that hangs up is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return program();
    } catch (const HostError& error) {
        std::string line = error.what();
        std::ranges::replace(line, '\n', ' ');
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
        return kExitError;
    }
}
