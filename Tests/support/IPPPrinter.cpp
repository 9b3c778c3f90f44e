#include "support/IPPPrinter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/LoopbackPrinter.h"

using namespace std::literals;

namespace {

// Whether the printer answers at all: ipptool's own tests ask for more than these printers have.
constexpr char kQuestion[] = R"({
    OPERATION Get-Printer-Attributes
    GROUP operation-attributes-tag
    ATTR charset attributes-charset utf-8
    ATTR naturalLanguage attributes-natural-language en
    ATTR uri printer-uri $uri
    STATUS successful-ok
})";

template <class Condition>
bool Eventually(Condition holds)
{
    for (const auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(20ms)) {
        if (holds())
            return true;
    }
    return false;
}

}  // namespace

IPPPrinter::IPPPrinter(const std::string& attributes)
    : ownPort(std::to_string(LoopbackPrinter(LoopbackPrinter::Manner::Refuses).port()))
{
    const std::string address = "unix:path=" + folder.path("bus");
    bus.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--address=" + address});
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(folder.path("bus")); })) << "no message bus";
    server.emplace(std::vector<std::string>{"env", "DBUS_SYSTEM_BUS_ADDRESS=" + address, "/usr/sbin/ippeveprinter",
                                            "-r", "off", "-n", "localhost", "-p", ownPort, "-d", folder.path(), "-a",
                                            folder.write("attributes", attributes), "Press"});
    const auto answers = [&, question = folder.write("question", kQuestion)] {
        return RunProgram({"ipptool", "-q", "-T", "2", uri(), question}).status == 0;
    };
    EXPECT_TRUE(Eventually(answers)) << "the printer does not answer";
}
