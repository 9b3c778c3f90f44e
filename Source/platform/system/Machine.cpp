#include "platform/system/Machine.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

SystemVersion gSystemVersion{10, 5};

// Of several default routes, that with the lowest metric.
std::string PrimaryInterface()
{
    std::string primary;
    unsigned lowestMetric = UINT_MAX;
    std::ifstream routes("/proc/net/route");
    for (std::string line; std::getline(routes, line);) {
        std::string interface, destination, skipped, mask;
        unsigned metric = 0;
        std::istringstream(line) >> interface >> destination >> skipped >> skipped >> skipped >> skipped >> metric >>
            mask;
        if (destination == "00000000" && mask == "00000000" && metric < lowestMetric) {
            primary = interface;
            lowestMetric = metric;
        }
    }
    return primary;
}

}  // namespace

std::optional<std::string> SCDynamicStoreCopyConsoleUser()
{
    const passwd* user = getpwuid(getuid());
    return user ? std::optional<std::string>(user->pw_name) : std::nullopt;
}

std::optional<std::string> SCDynamicStoreCopyComputerName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return gethostname(name, sizeof name - 1) == 0 && *name ? std::optional<std::string>(name) : std::nullopt;
}

std::optional<std::string> SCDynamicStoreCopyPrimaryIPv4Address()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return std::nullopt;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    const std::string primary = PrimaryInterface();
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if (each->ifa_addr && each->ifa_addr->sa_family == AF_INET && primary == each->ifa_name) {
            char text[INET_ADDRSTRLEN];
            return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr, text,
                             sizeof text);
        }
    }
    return std::nullopt;
}

SystemVersion GetSystemVersion()
{
    return gSystemVersion;
}

void SetSystemVersion(SystemVersion version)
{
    gSystemVersion = version;
}

void Delay(UInt32 ticks)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::ratio<1, 60>>(ticks));
}
