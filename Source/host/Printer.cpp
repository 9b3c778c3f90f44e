#include "host/Printer.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "host/Installation.h"
#include "platform/system/Files.h"

// CUPS has deprecated PPD files, and they are what these printers come with.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// Also proves that the file is a PPD. `subject` is what an error is laid to.
std::string ReadMakeAndModel(const std::string& path, const std::string& subject)
{
    if (std::error_code error; !ReadFile(path, &error))
        throw HostError(subject, error.message());

    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(ppdOpenFile(path.c_str()), ppdClose);
    if (!ppd) {
        int line = 0;
        const std::string reason = ppdErrorString(ppdLastError(&line));
        throw HostError(subject, "not a valid PPD: " + reason + (line ? " on line " + std::to_string(line) : ""));
    }
    // Of the two, libcups gives only the nickname in UTF-8.
    const char* name = ppd->nickname ? ppd->nickname : ppd->modelname;
    return name ? name : "Unknown Printer";
}

}  // namespace

Printer::FetchedFile::~FetchedFile()
{
    if (!path.empty())
        std::remove(path.c_str());
}

Printer::Printer(const Options& options)
{
    if (options.queue.empty()) {
        const std::string path = options.ppd.empty() ? SamplePrinterPath() : options.ppd;
        model = ReadMakeAndModel(path, path);
        printer = {model, std::filesystem::absolute(path), options.deviceURI};
    } else if (options.ppd.empty() && options.deviceURI.empty()) {
        takeFromQueue(options.queue);
    } else {
        throw HostError("--printer", "cannot be combined with --ppd or --device-uri");
    }
}

void Printer::takeFromQueue(const std::string& queue)
{
    const std::string subject = "--printer " + queue;
    const auto freeOne = [](cups_dest_t* one) { cupsFreeDests(1, one); };
    const std::unique_ptr<cups_dest_t, decltype(freeOne)> destination(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr));
    if (!destination)
        throw HostError(subject, std::string("no such queue, or no print server, at ") + cupsServer());

    const char* path = cupsGetPPD2(CUPS_HTTP_DEFAULT, destination->name);
    if (!path)
        throw HostError(subject, std::string("cannot get the queue's PPD: ") + cupsLastErrorString());
    fetchedPPD.path = path;

    model = ReadMakeAndModel(fetchedPPD.path, subject);
    const char* uri = cupsGetOption("device-uri", destination->num_options, destination->options);
    printer = {destination->name, fetchedPPD.path, uri ? uri : ""};
}
