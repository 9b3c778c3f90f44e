/*
 * Turns the command line into an Options by way of one table, which also supplies the help text.
 * ParseOptions looks up each argument that begins with a dash through FindOption and stores the
 * result through the row's member pointer, so a new option needs a row here and a field in
 * Options. Bad input ends in a HostError that names the option.
 */
#include "host/Options.h"

#include <algorithm>
#include <string_view>

#include "host/Installation.h"

namespace {

struct Option {
    std::string_view name;
    std::string_view valueName;
    std::string_view meaning;
    // A row sets one of these two. A non-null flag marks an option without a value; otherwise
    // ParseOptions writes through value without testing it.
    std::string Options::*value = nullptr;
    bool Options::*flag = nullptr;
};

constexpr Option kOptions[] = {
    {"--ppd", "FILE", "the printer's PPD (default: the sample printer)", &Options::ppd},
    {"--device-uri", "URI", "the printer's address", &Options::deviceURI},
    {"--printer", "QUEUE", "take both of these from a CUPS queue", &Options::queue},
    {"--settings", "FILE", "the print settings ticket to start from", &Options::settings},
    {"--output", "FILE", "where Print writes the ticket (default: standard output)", &Options::output},
    {"--job-name", "NAME", "the document's name (default: the ticket's, or Untitled)", &Options::jobName},
    {"--paper", "NAME", "na-letter, na-legal, tabloid, iso-a3, iso-a4 or iso-a5 (default: by locale)", &Options::paper},
    {"--landscape", "", "turn the page", nullptr, &Options::landscape},
    {"--pane", "NAME", "the pane shown first: features or accounting", &Options::pane},
    {"--system-version", "V", "what the extensions are told: 10.3, 10.4 or 10.5 (default)", &Options::systemVersion},
    {"--home", "DIR", "use DIR/Preferences and DIR/Application Support", &Options::home},
    {"--help", "", "show this text", nullptr, &Options::help},
};

const Option& FindOption(const std::string& name)
{
    const Option* option = std::ranges::find(kOptions, name, &Option::name);
    if (option == std::end(kOptions))
        throw HostError(name, "no such option (--help lists them)");
    return *option;
}

}  // namespace

Options ParseOptions(std::span<char* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        if (!argument.starts_with('-')) {
            options.operands.push_back(argument);
            continue;
        }

        // Only the first '=' splits: "--job-name=a=b" gives the value "a=b". Without one, equals
        // is npos and the whole argument is the name.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const Option& option = FindOption(name);
        if (option.flag) {
            if (equals != std::string::npos)
                throw HostError(name, "takes no value");
            options.*option.flag = true;
            continue;
        }

        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (next != arguments.end())
            value = *next++;
        // Catches "--ppd=", a last "--ppd" with nothing after it, and an empty argument, because
        // an empty text would look like an option not given.
        if (value.empty())
            throw HostError(name, "needs a value");
        options.*option.value = value;
    }
    // Called only for its exception, so that a wrong name is reported before any extension is
    // loaded.
    if (!options.pane.empty())
        RowNamed(kKnownExtensions, "--pane", options.pane);
    return options;
}

std::string DescribeOptions()
{
    constexpr size_t kMeaningColumn = 23;
    std::string text;
    for (const Option& option : kOptions) {
        std::string line = std::string("  ").append(option.name).append(" ").append(option.valueName);
        // Pads the label so the meanings line up, but would cut one longer than the column. The
        // longest, "  --system-version V", has 20 characters.
        line.resize(kMeaningColumn, ' ');
        text.append(line).append(option.meaning).append("\n");
    }
    return text;
}
