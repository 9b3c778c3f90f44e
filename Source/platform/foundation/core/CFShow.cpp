/*
 * Writes one line to standard error that describes a value, with the members of its arrays and
 * dictionaries. CFShow starts an empty line and hands it to Describe, which picks the form by the
 * object's type ID. Arrays and dictionaries call Describe again for their members, and all of them
 * append to that same string.
 */
#include "platform/foundation/CFShow.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Format.h"

namespace {

void Describe(CFTypeRef object, std::string& line);

bool IsEscaped(char character)
{
    // The cast keeps bytes from 0x80 up from being negative where char is signed, so the bytes of
    // UTF-8 letters count as plain.
    return static_cast<UInt8>(character) < ' ' || character == '"' || character == '\\';
}

// A job ticket's worth of values is shown at once, so plain runs go in whole.
void DescribeString(std::string_view text, std::string& line)
{
    line += '"';
    while (!text.empty()) {
        const auto plain = std::ranges::find_if(text, IsEscaped) - text.begin();
        line.append(text.substr(0, plain));
        if (plain == std::ssize(text))
            break;
        // Three octal digits fix the length of the escape, so a digit that follows is not read as
        // part of it: a line feed becomes \012 and a quote \042.
        line += Format("\\%03o", SInt32{text[plain]});
        text.remove_prefix(plain + 1);
    }
    line += '"';
}

void DescribeArray(CFArrayRef array, std::string& line)
{
    // Empty until the first member is in, as the exchange hands back the old value: 1 and 2 give
    // (1, 2).
    std::string_view separator;
    line += '(';
    for (const auto& member : CFArrayGetValues(array))
        Describe(member, line += std::exchange(separator, ", "));
    line += ')';
}

void DescribeDictionary(CFDictionaryRef dictionary, std::string& line)
{
    std::string_view separator;
    line += '{';
    for (const auto& [key, value] : CFDictionaryGetEntries(dictionary))
        Describe(value, line.append(std::exchange(separator, "; ")).append(key).append(" = "));
    line += '}';
}

void Describe(CFTypeRef object, std::string& line)
{
    if (!object) {
        line += "(null)";
        return;
    }
    switch (object->typeID) {
    case CFTypeID::Number: {
        const auto number = static_cast<CFNumberRef>(object);
        // A real without a fraction goes this way too, so 2.0 is shown as 2.
        if (const auto whole = CFNumberGetInteger(number)) {
            char digits[24];
            line.append(digits, std::to_chars(digits, std::end(digits), *whole).ptr);
        } else
            line += Format("%@", *CFNumberGetReal(number));
        break;
    }
    case CFTypeID::String:
        DescribeString(CFStringGetUTF8(static_cast<CFStringRef>(object)), line);
        break;
    case CFTypeID::Boolean:
        line += CFBooleanGetValue(static_cast<CFBooleanRef>(object)) ? "true" : "false";
        break;
    case CFTypeID::Array:
        DescribeArray(static_cast<CFArrayRef>(object), line);
        break;
    case CFTypeID::Dictionary:
        DescribeDictionary(static_cast<CFDictionaryRef>(object), line);
        break;
    default:
        line += "<object>";
    }
}

}  // namespace

void CFShow(CFTypeRef object)
{
    std::string line;
    Describe(object, line);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
