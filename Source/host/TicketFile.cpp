/*
 * Converts between a ticket and its property list file. The PPD choices live apart from the
 * ticket's other items, so TicketAsDictionary folds them in under a key of their own and
 * ReadTicketFile takes them out again. Failures are thrown as HostError, with the file or option
 * as their subject.
 */
#include "host/TicketFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/HostError.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/system/Files.h"

namespace {

constexpr char kPPDChoicesKey[] = "PPDChoices";

// A value that cannot be read is left out, and named in one line, as in the files that the extensions keep.
Ref<CFDictionaryRef> ReadDictionary(const std::string& path)
{
    const std::string subject = "--settings " + path;
    std::error_code error;
    const auto xml = ReadFile(path, &error);
    if (!xml)
        throw HostError(subject, error.message());

    const auto [list, reason, dropped, parts] = ReadPropertyList(*xml, PropertyListMode::KeepWhatCanBeRead);
    if (!list)
        throw HostError(subject, "not a property list: " + reason);
    if (!CFCast<CFDictionaryRef>(list))
        throw HostError(subject, "not a ticket: it holds no dictionary");
    if (!dropped.empty())
        std::fprintf(stderr, "%s\n", DescribeDroppedValues(subject, dropped).c_str());
    // The caller gets a reference of its own, because the local result ends here.
    return Retained(CFCast<CFDictionaryRef>(list));
}

}  // namespace

Ref<CFDictionaryRef> TicketAsDictionary(PMTicketRef ticket)
{
    // Works on a copy, so the extra key never gets into the ticket itself.
    auto dictionary = Adopt(CFDictionaryCreateMutableCopy(PMTicketGetItems(ticket)));
    CFDictionarySetValue(dictionary, kPPDChoicesKey, PMTicketGetPPDDict(ticket));
    return dictionary;
}

void ReadTicketFile(const std::string& path, PMTicketRef ticket)
{
    const auto dictionary = ReadDictionary(path);
    for (const auto& [key, value] : CFDictionaryGetEntries(dictionary)) {
        if (key != kPPDChoicesKey) {
            PMTicketSetItem(ticket, kHostClient, key, value);
        } else if (const auto choices = CFCast<CFDictionaryRef>(value)) {
            // Merged one by one: a choice in the file replaces the ticket's choice for the same
            // option, and the others stay.
            for (const auto& [option, choice] : CFDictionaryGetEntries(choices))
                CFDictionarySetValue(PMTicketGetPPDDict(ticket), option, choice);
        } else {
            throw HostError("--settings " + path, "not a ticket: " + key + " is no dictionary");
        }
    }
}

void WriteTicketFile(const std::string& path, PMTicketRef ticket)
{
    const std::string subject = path.empty() ? "standard output" : path;
    // The whole text is made before the destination is touched, so a ticket that cannot be stored
    // leaves an existing file as it was.
    const std::string xml = CFPropertyListCreateXMLData(TicketAsDictionary(ticket));
    if (xml.empty())
        throw HostError(subject, "the ticket holds a value that a property list cannot carry");

    if (path.empty()) {
        // The flush brings out errors, such as a full disk, that buffering would hide from fwrite.
        if (std::fwrite(xml.data(), 1, xml.size(), stdout) != xml.size() || std::fflush(stdout) != 0)
            throw HostError(subject, std::strerror(errno));
    } else {
        // Checked again, because the destination may have changed while the dialog was open.
        CheckTicketDestination(path);
        if (const std::error_code error = ReplaceFile(path, xml, FileAccess::OwnerOnly))
            throw HostError(subject, error.message());
    }
}

void CheckTicketDestination(const std::string& path)
{
    // An empty path stands for standard output, which needs no check.
    if (const std::error_code error = path.empty() ? std::error_code() : CheckReplaceable(path))
        throw HostError(path, error.message());
}
