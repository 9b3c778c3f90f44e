// What lies around the running program: the extensions and the sample printer.
#pragma once

#include <string>
#include <string_view>

struct KnownExtension {
    std::string_view name;  // as --pane calls it
    std::string_view bundle;
};

// In the order of their panes.
inline constexpr KnownExtension kKnownExtensions[] = {
    {"features", "orvelfeatures.plugin"},
    {"accounting", "accounting.plugin"},
};

std::string BundlePath(const KnownExtension& extension);
std::string SamplePrinterPath();
