// ippeveprinter on a port of this machine, with the message bus that it insists on, listing papers of the test's own.
#pragma once

#include <optional>
#include <string>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

// One paper of each type that a printer can name, in the order of the types.
extern const char kPapersOfEveryType[];

class IPPPrinter {
public:
    // `attributes` are in ippeveprinter's own format, such as a media-col-database. Returns once the printer answers.
    explicit IPPPrinter(const std::string& attributes);

    const std::string& port() const { return ownPort; }
    std::string uri() const { return "ipp://localhost:" + ownPort + "/ipp/print"; }

private:
    const TemporaryFolder folder;
    std::string ownPort;
    std::optional<BackgroundProgram> bus;
    std::optional<BackgroundProgram> server;
};
