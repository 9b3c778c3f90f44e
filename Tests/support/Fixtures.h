// Tickets and printers for tests to start from.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFCollections.h"

// From the inside of a <dict>: "<key>a</key><integer>1</integer>". Throws when that is not well-formed.
Ref<CFDictionaryRef> DictionaryFromXML(std::string_view entries);
// NULL when the file is missing or holds no dictionary.
Ref<CFDictionaryRef> DictionaryFromFile(const std::string& path);

// Values that a strict reading refuses and a reading that takes what it can leaves out: of the wrong form, beyond
// what the writer can give, not UTF-8, forbidden in XML, or an unknown entity.
inline constexpr const char* kDamagedValues[] = {
    "<integer>3.5</integer>",
    "<integer>9223372036854775808</integer>",
    "<real>1,5</real>",
    "<date>yesterday</date>",
    "<date>9999-12-31T23:59:59-05:00</date>",
    "<date>0001-01-01T00:00:00+01:00</date>",
    "<data>@@@@</data>",
    "<true>yes</true>",
    "<color/>",
    "<string>\xFF</string>",
    "<string>a\x01b</string>",
    "<string>&#1;</string>",
    "<string>&nbsp;</string>",
};

// `xml` with `inserted` just after the first `where`, which must be there.
std::string Inserted(std::string xml, std::string_view where, std::string_view inserted);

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
