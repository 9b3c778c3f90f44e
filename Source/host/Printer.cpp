#include "host/Printer.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    std::error_code error;
    const auto contents = ReadFile(path, &error);
    if (!contents)
        throw HostError(subject, error.message());

    // From the bytes that were read, so that nothing else can have taken the file's place since. libcups closes it.
    const int copy = memfd_create("ppd", MFD_CLOEXEC);
    if (copy < 0 || write(copy, contents->data(), contents->size()) != std::ssize(*contents) ||
        lseek(copy, 0, SEEK_SET) != 0) {
        const std::string reason = std::strerror(errno);
        close(copy);
        throw HostError(subject, reason);
    }
    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(ppdOpenFd(copy), ppdClose);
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
        model = ReadMakeAndModel(path, options.ppd.empty() ? path : "--ppd " + path);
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
