// The command line.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/HostError.h"

// An empty text is an option that was not given.
struct Options {
    std::string ppd = {};
    std::string deviceURI = {};
    std::string queue = {};
    std::string settings = {};
    std::string output = {};
    std::string jobName = {};
    std::string paper = {};
    std::string pane = {};
    std::string systemVersion = {};
    std::string home = {};
    bool landscape = false;
    bool help = false;
    std::vector<std::string> operands = {};
};

// Takes "--name value" and "--name=value". Throws HostError.
Options ParseOptions(std::span<char* const> arguments);

// A line for each option.
std::string DescribeOptions();

// For an option whose value names a row of `table`. Throws HostError, with the names that there are.
template <class Row, size_t count>
const Row& RowNamed(const Row (&table)[count], const std::string& option, const std::string& name)
{
    std::string names;
    for (const Row& row : table) {
        if (row.name == name)
            return row;
        names.append(names.empty() ? "" : ", ").append(row.name);
    }
    throw HostError(option, '"' + name + "\" is not one of " + names);
}
