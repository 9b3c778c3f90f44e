// Tickets and printers for tests to start from.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFCollections.h"

// From the inside of a <dict>: "<key>a</key><integer>1</integer>". Throws when that is not well-formed.
Ref<CFDictionaryRef> DictionaryFromXML(std::string_view entries);
// NULL when the file is missing or holds no dictionary.
Ref<CFDictionaryRef> DictionaryFromFile(const std::string& path);

// The sample printer's PPD with changes: PPDVariant().withDefault("Option1", "StdFinisher"). A change that finds
// nothing to change throws.
class PPDVariant {
public:
    PPDVariant();

    PPDVariant& withDefault(const std::string& option, const std::string& choice);
    // Every occurrence.
    PPDVariant& replacing(std::string_view old, std::string_view replacement);

    const std::string& text() const { return ppd; }

private:
    std::string ppd;
};
