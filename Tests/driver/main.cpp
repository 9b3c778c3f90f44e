// dialog-driver: the print dialog offscreen, worked by a file of steps.

#include <cstdio>
#include <cstdlib>

#include "driver/Driver.h"
#include "host/PrintDialog.h"
#include "platform/system/Files.h"
#include "platform/toolbox/Application.h"

namespace {

constexpr int kExitStepFailed = 3;

// This is a printf format: %s takes the option list, and a literal percent sign would have to be
// doubled.
constexpr char kUsage[] = R"(Usage: dialog-driver [options] STEPS
Works the print dialog, offscreen, by the file STEPS. Tests/README.md lists the steps.

%s
Exit status: 0 every step was done, 2 an error, 3 a step failed.
)";

int Drive(const Options& options)
{
    if (options.help) {
        std::printf(kUsage, DescribeOptions().c_str());
        return EXIT_SUCCESS;
    }
    if (options.operands.size() != 1)
        throw HostError("STEPS", "name one file of steps");
    const std::string& path = options.operands.front();
    std::error_code error;
    const auto steps = ReadFile(path, &error);
    if (!steps)
        throw HostError(path, error.message());

    const PrintJob job(options);
    const Application application(Application::Screen::Offscreen);
    // The callback opens the dialog while the steps work it. Its result is dropped, so a dialog
    // that the steps cancel still gives exit status 0. Both job and options are captured by
    // reference and outlive the call.
    const auto failure = DriveWindows(*steps, {job.settings(), options.home}, [&] { RunPrintDialog(job, options); });
    if (!failure)
        return EXIT_SUCCESS;
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), failure->line, failure->reason.c_str());
    return kExitStepFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    // The program's own name is skipped, so that Drive can insist on exactly one operand.
    return RunReportingErrors([&] { return Drive(ParseOptions({argv + 1, argv + argc})); });
}
