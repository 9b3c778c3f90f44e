// A scenario whose ticket keys are named without their common prefix.
#pragma once

#include <map>
#include <string>

#include "support/Scenario.h"

class PaperJob : public Scenario {
public:
    using Numbers = std::map<std::string, int>;

    PaperJob() { withOptions({"--paper", "na-letter"}); }

    // With numbers {{"N", 2}} this appends the key com.orvel.print.N with the integer 2 after any
    // `entries`, which are raw XML. It returns PaperJob, unlike the inherited with... methods, so
    // the calls of this class can still be chained.
    PaperJob& startingWith(const Numbers& numbers, std::string entries = {})
    {
        for (const auto& [key, number] : numbers)
            entries += "<key>" + kPrefix + key + "</key><integer>" + std::to_string(number) + "</integer>";
        withTicket(entries);
        return *this;
    }

    std::string printed(const std::string& key) const { return value(kPrefix + key); }

    void expectPrinted(const Numbers& numbers) const
    {
        for (const auto& [key, number] : numbers)
            EXPECT_EQ(printed(key), std::to_string(number)) << key;
    }

private:
    const std::string kPrefix = "com.orvel.print.";
};
