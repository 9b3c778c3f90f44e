// The printer that the options name: a PPD file, a CUPS queue or the sample printer.
#pragma once

#include <string>

#include "host/Options.h"
#include "platform/printing/PMSession.h"

class Printer {
public:
    // Throws HostError.
    explicit Printer(const Options& options);

    const PMPrinterDescription& description() const { return printer; }
    const std::string& makeAndModel() const { return model; }

private:
    // The copy of a queue's PPD, which is ours to remove.
    struct FetchedFile {
        FetchedFile() = default;
        FetchedFile(const FetchedFile&) = delete;
        ~FetchedFile();

        std::string path;
    };

    void takeFromQueue(const std::string& queue);

    FetchedFile fetchedPPD;
    PMPrinterDescription printer;
    std::string model;
};
