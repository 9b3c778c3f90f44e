/*
 * Narrows one view of the URI step by step and returns a copy of what is left.
 */
#include "shell/DeviceURI.h"

#include "platform/foundation/Text.h"

std::optional<std::string> PrinterHostFromDeviceURI(std::string_view uri)
{
    constexpr std::string_view kSchemeEnd = "://";
    const size_t schemeSize = uri.find(kSchemeEnd);
    const std::string scheme = FoldCase(uri.substr(0, schemeSize));
    if (schemeSize == uri.npos || scheme == "pap")
        return std::nullopt;

    std::string_view host = uri.substr(schemeSize + kSchemeEnd.size());
    host = host.substr(0, host.find('/'));
    // Without an @, rfind gives npos, and npos + 1 is 0, so nothing is removed.
    host.remove_prefix(host.rfind('@') + 1);
    host = host.substr(0, host.find_first_of("?#"));

    const bool speaksIPP = scheme == "ipp" || scheme == "ipps" || scheme == "http" || scheme == "https";
    // A bracketed IPv6 host has colons of its own, so the port is sought from the closing bracket
    // on.
    if (!speaksIPP)
        host = host.substr(0, host.find(':', host.starts_with('[') ? host.find(']') : 0));
    return host.empty() ? std::nullopt : std::optional(std::string(host));
}
