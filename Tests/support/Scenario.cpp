/*
 * Collects options, environment and input files, then runs the dialog driver on a script of steps.
 * The with... methods add to state that stays for later runs, while attempt() replaces the outcome
 * and the printed ticket each time. run() is attempt() plus a test failure when the status is not
 * 0.
 */
#include "support/Scenario.h"

#include <cstdio>
#include <sstream>

#include "platform/foundation/CFPropertyList.h"

namespace {

std::string WithLineNumbers(std::string_view steps)
{
    std::istringstream lines{std::string(steps)};
    std::string numbered;
    int number = 0;
    for (std::string line; std::getline(lines, line);)
        numbered += std::to_string(++number) + '\t' + line + '\n';
    return numbered;
}

}  // namespace

Scenario& Scenario::withOptions(const std::vector<std::string>& more)
{
    options.insert(options.end(), more.begin(), more.end());
    return *this;
}

Scenario& Scenario::withEnvironment(const std::string& assignment)
{
    environment.push_back(assignment);
    return *this;
}

Scenario& Scenario::withPPD(const PPDVariant& ppd)
{
    return withOptions({"--ppd", scratch.write("printer.ppd", ppd.text())});
}

Scenario& Scenario::withTicket(CFDictionaryRef settings)
{
    // Another call overwrites the same file, so an earlier --settings option then leads to the new
    // ticket too.
    return withOptions({"--settings", scratch.write("settings.plist", CFPropertyListCreateXMLData(settings))});
}

Scenario& Scenario::withPrintedTicket()
{
    EXPECT_TRUE(printed) << "nothing was printed";
    return withTicket(printed);
}

const Outcome& Scenario::attempt(std::string_view steps)
{
    const std::string output = scratch.path("ticket.plist");
    // Without this, a run that prints nothing would seem to have printed the previous run's
    // ticket.
    std::remove(output.c_str());

    std::vector<std::string> command = {"env",    "-C",        home.path(), kDialogDriver,
                                        "--home", home.path(), "--output",  output};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(scratch.write("steps", steps));
    outcome = RunProgram(command, environment);
    printed = DictionaryFromFile(output);
    return outcome;
}

bool Scenario::run(std::string_view steps, std::source_location caller)
{
    if (attempt(steps).status == 0)
        return true;
    // The default argument is evaluated where run() is called, so the failure shows the test's own
    // line.
    ADD_FAILURE_AT(caller.file_name(), caller.line()) << "the driver ended with " << outcome.status << ":\n"
                                                      << outcome.err << "in these steps:\n"
                                                      << WithLineNumbers(steps);
    return false;
}

std::string Scenario::value(const std::string& path) const
{
    EXPECT_TRUE(printed) << "nothing was printed";
    return ValueAt(printed, path);
}
