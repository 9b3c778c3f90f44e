// Writes a property list file once as the stored files are written, or, as the yardstick, as libxml2 writes the same
// document from its tree. Scripts/bench counts the instructions of that one write alone, by the two functions' names.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <string_view>

#include "platform/foundation/CFPropertyList.h"
#include "platform/system/Files.h"

[[gnu::noinline]] std::string WriteAsStoredFilesAre(CFTypeRef list)
{
    return CFPropertyListCreateXMLData(list);
}

// Into memory, as ours. The blanks between the elements are the document's, so that a file that we wrote comes out
// byte for byte.
[[gnu::noinline]] std::string WriteAsLibXML2Does(xmlDocPtr document)
{
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &bytes, &size, "UTF-8");
    std::string xml(reinterpret_cast<const char*>(bytes), size);
    xmlFree(bytes);
    return xml;
}

int main(int count, char** arguments)
{
    const std::string_view writer = count == 3 ? arguments[1] : "";
    const auto file = count == 3 ? ReadFile(arguments[2]) : std::nullopt;
    if ((writer != "ours" && writer != "libxml2") || !file) {
        std::fprintf(stderr, "Usage: property-list-write ours|libxml2 FILE (writes it to standard output)\n");
        return 2;
    }

    std::string xml;
    if (writer == "ours") {
        const PropertyListReading reading = ReadPropertyList(*file, PropertyListMode::Strict);
        if (!reading.list) {
            std::fprintf(stderr, "%s: %s\n", arguments[2], reading.error.c_str());
            return 1;
        }
        xml = WriteAsStoredFilesAre(reading.list);
    } else {
        const xmlDocPtr document = xmlReadMemory(file->data(), static_cast<int>(file->size()), nullptr, nullptr, 0);
        if (!document)
            return 1;
        xml = WriteAsLibXML2Does(document);
        xmlFreeDoc(document);
    }
    std::fwrite(xml.data(), 1, xml.size(), stdout);
    return 0;
}
