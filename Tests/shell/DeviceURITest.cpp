#include <gmock/gmock.h>

#include "shell/DeviceURI.h"

namespace {

TEST(DeviceURI, GivesTheHostWithAPortOnlyForIPPAndNeverACredential)
{
    const struct {
        const char* uri;
        std::optional<std::string> host;
    } cases[] = {
        {"ipp://press/ipp/print", "press"},
        {"ipp://press:8631/ipp/print", "press:8631"},
        {"IPPS://press:443", "press:443"},
        {"http://press:631?waitjob=false", "press:631"},
        {"https://[fe80::1]:443/ipp", "[fe80::1]:443"},
        {"socket://press:9100", "press"},
        {"socket://[fe80::1]:9100/", "[fe80::1]"},
        {"lpd://press:515/queue@night", "press"},
        {"ipp://ann:secret@press:631/ipp", "press:631"},
        {"smb://ann:p@s?s@press:445/queue", "press"},
        {"PAP://zone/press", {}},
        {"ipp://ann:secret@/ipp", {}},
        {"file:///dev/null", {}},
        {"usb:/dev/lp0", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrinterHostFromDeviceURI(c.uri), c.host) << c.uri;
}

}  // namespace
