// print-dialog: shows the print dialog and hands on the ticket.

#include <cstdio>
#include <cstdlib>

#include "host/PrintDialog.h"
#include "platform/toolbox/Application.h"

namespace {

constexpr char kUsage[] = R"(Usage: print-dialog [options]
Shows the print dialog with Orvel's extensions. Print writes the job's ticket; nothing is spooled.

%s
Exit status: 0 printed, 1 cancelled, 2 an error.
)";

int Run(const Options& options)
{
    if (options.help) {
        std::printf(kUsage, DescribeOptions().c_str());
        return EXIT_SUCCESS;
    }
    if (!options.operands.empty())
        throw HostError(options.operands.front(), "not an option (--help lists them)");

    const PrintJob job(options);
    if (!Application::HasDisplay())
        throw HostError("DISPLAY", "is not set, so there is no display to show the dialog on");
    const Application application(Application::Screen::Real);
    return RunPrintDialog(job, options);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// On a real display Qt connects to the session bus, for accessibility, and never frees that connection's buffer.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

int main(int argc, char** argv)
{
    return RunReportingErrors([&] { return Run(ParseOptions({argv + 1, argv + argc})); });
}
