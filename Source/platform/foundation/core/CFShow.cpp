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
        line += Format("\\%03o", SInt32{text[plain]});
        text.remove_prefix(plain + 1);
    }
    line += '"';
}

void DescribeArray(CFArrayRef array, std::string& line)
{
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
    if (const auto whole = CFNumberGetInteger(CFCast<CFNumberRef>(object))) {
        char digits[24];
        line.append(digits, std::to_chars(digits, std::end(digits), *whole).ptr);
    } else if (const auto real = CFNumberGetReal(CFCast<CFNumberRef>(object)))
        line += Format("%@", *real);
    else if (const auto string = CFCast<CFStringRef>(object))
        DescribeString(CFStringGetUTF8(string), line);
    else if (const auto boolean = CFCast<CFBooleanRef>(object))
        line += CFBooleanGetValue(boolean) ? "true" : "false";
    else if (const auto array = CFCast<CFArrayRef>(object))
        DescribeArray(array, line);
    else if (const auto dictionary = CFCast<CFDictionaryRef>(object))
        DescribeDictionary(dictionary, line);
    else
        line += object ? "<object>" : "(null)";
}

}  // namespace

void CFShow(CFTypeRef object)
{
    std::string line;
    Describe(object, line);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
