/*
 * Writes the shell's own entries under its own client in the print settings, which Sync asks for
 * once the panels have written theirs.
 */
#include "shell/ShellKeys.h"

#include <algorithm>

#include "platform/foundation/Text.h"
#include "platform/system/Machine.h"

namespace {

// The printer can show no other characters.
std::optional<std::string> ComputerName()
{
    const auto name = SCDynamicStoreCopyComputerName();
    const auto isShowable = [](char32_t character) { return character >= U' ' && character <= U'\u00FE'; };
    // One character outside the range drops the whole name: "Büro" passes, and a name in Japanese
    // gives nothing.
    return name && std::ranges::all_of(DecodeUTF8(*name), isShowable) ? name : std::nullopt;
}

}  // namespace

void WriteShellKeys(const Ticket& settings)
{
    const Ticket ticket = settings.as(kShellClient);
    Dictionary options;
    options.set(kZUMTOptionAllKey, true);
    ticket.set(kZUMTOptionsKey, options);
    ticket.remove("com.orvel.print.RotateBooklet180Degrees");
    ticket.set("com.orvel.print.ControllerInformation.ControllerFamily", "Kavrix");
    ticket.set("com.orvel.print.ControllerInformation.ControllerVersion", "6.0");
    // Each of these three may be unknown. Its key is then removed, so that no value from an
    // earlier job stays in the ticket.
    ticket.setOrRemove("com.orvel.print.ClientInformation.UserName", SCDynamicStoreCopyConsoleUser());
    ticket.setOrRemove("com.orvel.print.ClientInformation.ComputerName", ComputerName());
    ticket.setOrRemove("com.orvel.print.ClientInformation.IPAddress", SCDynamicStoreCopyPrimaryIPv4Address());
}
