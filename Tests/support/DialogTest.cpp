/*
 * Sets up the print job and bundle behind DialogTest, and turns a failed dialog step into a test
 * failure.
 */
#include "support/DialogTest.h"

#include "host/Installation.h"
#include "platform/foundation/Locale.h"

namespace {

PrintJob MakeJob(Options options, const PPDVariant& ppd, const TemporaryFolder& home)
{
    SetCurrentLocale("en_US");
    options.home = home.path();
    options.ppd = home.write("printer.ppd", ppd.text());
    return PrintJob(options);
}

}  // namespace

// MakeJob writes the PPD into home, so home must stay declared before job in the class.
DialogTest::DialogTest(Options options, const PPDVariant& ppd)
    : job(MakeJob(std::move(options), ppd, home)), bundle(Adopt(CFBundleCreate(BundlePath(kKnownExtensions[0]))))
{}

bool DialogTest::Drive(std::string_view steps, const std::function<void()>& openWindows, std::source_location caller)
{
    const auto failure = DriveWindows(steps, {settings(), home.path()}, openWindows);
    // Reported at the caller's line, since this one would be the same for all tests.
    if (failure)
        ADD_FAILURE_AT(caller.file_name(), caller.line())
            << "line " << failure->line << " of the steps: " << failure->reason;
    return !failure;
}
