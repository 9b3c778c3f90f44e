// Who and where we are.
#pragma once

#include <compare>
#include <optional>
#include <string>

#include "platform/Types.h"

// The user's short name.
std::optional<std::string> SCDynamicStoreCopyConsoleUser();
std::optional<std::string> SCDynamicStoreCopyComputerName();
// The first IPv4 address of the interface that carries the default route.
std::optional<std::string> SCDynamicStoreCopyPrimaryIPv4Address();

struct SystemVersion {
    SInt32 major = 0;
    SInt32 minor = 0;

    auto operator<=>(const SystemVersion&) const = default;
};

// What the extensions are told that they run on: 10.5 unless the host says otherwise.
SystemVersion GetSystemVersion();
void SetSystemVersion(SystemVersion version);

// Sleeps for `ticks` sixtieths of a second.
void Delay(UInt32 ticks);
