// Where to ask a printer for its paper list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The host of a queue's device URI, never with a user name or password. Its port is kept only for schemes that speak
// IPP: a request sent to any other would be printed. Nothing for AppleTalk, or for a URI without a host.
std::optional<std::string> PrinterHostFromDeviceURI(std::string_view uri);
