/*
 * Builds dictionaries from property list XML and edits the text of the sample PPD, throwing when
 * an edit finds nothing to change so that a test cannot run on unchanged input.
 */
#include "support/Fixtures.h"

#include <stdexcept>

#include "host/Installation.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/system/Files.h"

namespace {

Ref<CFDictionaryRef> Parse(std::string_view xml, std::string* error = nullptr)
{
    // Retained takes its own reference before the adopted one is released at the end of the
    // statement. A root that is not a dictionary gives null.
    return Retained(CFCast<CFDictionaryRef>(Adopt(CFPropertyListCreateFromXMLData(xml, error))));
}

}  // namespace

Ref<CFDictionaryRef> DictionaryFromXML(std::string_view entries)
{
    std::string error;
    auto dictionary = Parse("<plist version=\"1.0\"><dict>" + std::string(entries) + "</dict></plist>", &error);
    if (!dictionary)
        throw std::invalid_argument(error);
    return dictionary;
}

Ref<CFDictionaryRef> DictionaryFromFile(const std::string& path)
{
    return Parse(ReadFile(path).value_or(""));
}

std::string Inserted(std::string xml, std::string_view where, std::string_view inserted)
{
    const size_t start = xml.find(where);
    if (start == std::string::npos)
        throw std::invalid_argument("there is no " + std::string(where));
    return xml.insert(start + where.size(), inserted);
}

PPDVariant::PPDVariant() : ppd(ReadFile(SamplePrinterPath()).value()) {}

PPDVariant& PPDVariant::withDefault(const std::string& option, const std::string& choice)
{
    const std::string keyword = "*Default" + option + ": ";
    const size_t start = ppd.find(keyword);
    if (start == std::string::npos)
        throw std::invalid_argument("the PPD has no " + keyword);
    // Replaces up to the line break, so the old choice goes whatever its length.
    ppd.replace(start, ppd.find('\n', start) - start, keyword + choice);
    return *this;
}

PPDVariant& PPDVariant::replacing(std::string_view old, std::string_view replacement)
{
    size_t start = ppd.find(old);
    if (start == std::string::npos)
        throw std::invalid_argument("the PPD has no " + std::string(old));
    // Goes on after the inserted text, so a replacement that contains the old text, such as "aa"
    // for "a", is not replaced again without end.
    for (; start != std::string::npos; start = ppd.find(old, start + replacement.size()))
        ppd.replace(start, old.size(), replacement);
    return *this;
}
