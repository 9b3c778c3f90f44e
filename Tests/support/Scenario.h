// Runs the real dialog-driver, with the real bundles, on a home of its own.
//
//     Scenario job;
//     job.run(R"(
//         choose QPDE:102 cmd:Stp1
//         print
//     )");
//     EXPECT_EQ(job.value("PPDChoices/Duplex"), "None");
#pragma once

#include <gmock/gmock.h>

#include <source_location>
#include <string>
#include <vector>

#include "driver/inspection/Expectations.h"
#include "support/Fixtures.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

class Scenario {
public:
    // Each holds for all later runs.
    Scenario& withOptions(const std::vector<std::string>& more);
    Scenario& withEnvironment(const std::string& assignment);  // "LC_ALL=de_DE.UTF-8"
    Scenario& withPPD(const PPDVariant& ppd);
    Scenario& withTicket(CFDictionaryRef settings);
    Scenario& withTicket(std::string_view xmlEntries) { return withTicket(DictionaryFromXML(xmlEntries)); }
    Scenario& withPrintedTicket();

    // Fails the test, and answers false, unless every step is done. The home stays from run to run.
    bool run(std::string_view steps, std::source_location caller = std::source_location::current());
    // For runs that are meant to fail.
    const Outcome& attempt(std::string_view steps);

    // Of the last run. The ticket is NULL when nothing was printed, and asking for a value then fails the test.
    CFDictionaryRef ticket() const { return printed; }
    std::string value(const std::string& path) const;  // see ValueAt
    const std::string& out() const { return outcome.out; }
    const std::string& err() const { return outcome.err; }

    // Holds Preferences and Application Support, and is the driver's working folder: `file job.xml` is here.
    const TemporaryFolder home;

private:
    const TemporaryFolder scratch;
    std::vector<std::string> options;
    std::vector<std::string> environment;
    Outcome outcome;
    Ref<CFDictionaryRef> printed;
};
