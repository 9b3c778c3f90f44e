/*
 * Brings up a real IPP printer for one test. The constructor takes a free port, starts a message
 * bus on a socket in the temporary folder, waits for that socket, starts ippeveprinter against it
 * and polls with ipptool until a query succeeds. Members are destroyed in reverse, so the printer
 * is killed before its bus, and both before their folder is removed.
 */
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

// Asks at once and then about every 20 ms. The deadline is looked at only between calls, so a slow
// `holds` can run past the 20 s.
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

// Each outer pair of braces is one value of a single attribute. Where media-type is not enough
// another member decides: Forms and Heads are both `forms` and differ in media-pre-printed.
const char kPapersOfEveryType[] = R"(
ATTR collection media-col-database { MEMBER name media-key "Plain" MEMBER keyword media-type stationery },
    { MEMBER name media-key "Film" MEMBER keyword media-type transparency },
    { MEMBER name media-key "Tabs" MEMBER keyword media-type tab-stock },
    { MEMBER name media-key "Precut" MEMBER keyword media-type pre-cut-tabs MEMBER integer media-order-count 5 },
    { MEMBER name media-key "Full cut" MEMBER keyword media-type full-cut-tabs },
    { MEMBER name media-key "Sticky" MEMBER keyword media-type labels },
    { MEMBER name media-key "Mailer" MEMBER keyword media-type envelope },
    { MEMBER name media-key "Odd" MEMBER keyword media-type other },
    { MEMBER name media-key "Bond" MEMBER keyword media-type bond },
    { MEMBER name media-key "Numbered 1" MEMBER keyword media-type custom1 },
    { MEMBER name media-key "Numbered 2" MEMBER keyword media-type custom2 },
    { MEMBER name media-key "Numbered 3" MEMBER keyword media-type custom3 },
    { MEMBER name media-key "Numbered 4" MEMBER keyword media-type custom4 },
    { MEMBER name media-key "Numbered 5" MEMBER keyword media-type custom5 },
    { MEMBER name media-key "Numbered 6" MEMBER keyword media-type custom6 },
    { MEMBER name media-key "Numbered 7" MEMBER keyword media-type custom7 },
    { MEMBER name media-key "Forms" MEMBER keyword media-type forms MEMBER keyword media-pre-printed pre-printed },
    { MEMBER name media-key "Heads" MEMBER keyword media-type forms MEMBER keyword media-pre-printed letter-head },
    { MEMBER name media-key "Again" MEMBER keyword media-type paper MEMBER keyword media-recycled standard },
    { MEMBER name media-key "Sequence" MEMBER keyword media-type sequence MEMBER integer media-order-count 3 },
    { MEMBER name media-key "Linen" MEMBER keyword media-type linen }
)";

// The temporary LoopbackPrinter has the kernel pick a port and is gone when this initializer ends,
// which frees the number for ippeveprinter to bind.
IPPPrinter::IPPPrinter(const std::string& attributes)
    : ownPort(std::to_string(LoopbackPrinter(LoopbackPrinter::Manner::Refuses).port()))
{
    const std::string address = "unix:path=" + folder.path("bus");
    // --nofork keeps the daemon in the process that was started, which is the one that gets killed
    // at the end.
    bus.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--address=" + address});
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(folder.path("bus")); })) << "no message bus";
    // The printer looks for a system bus, so this variable leads it to the private session bus.
    server.emplace(std::vector<std::string>{"env", "DBUS_SYSTEM_BUS_ADDRESS=" + address, "/usr/sbin/ippeveprinter",
                                            "-r", "off", "-n", "localhost", "-p", ownPort, "-d", folder.path(), "-a",
                                            folder.write("attributes", attributes), "Press"});
    const auto answers = [&, question = folder.write("question", kQuestion)] {
        return RunProgram({"ipptool", "-q", "-T", "2", uri(), question}).status == 0;
    };
    EXPECT_TRUE(Eventually(answers)) << "the printer does not answer";
}
