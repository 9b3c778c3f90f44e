// Formats in the manner of the string tables: "%@" takes any argument, and "%d", "%ld", "%02X", "%03o", "%3.2f" and
// "%%" are as in printf.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/foundation/CFValues.h"

template <class Type>
concept IntegerOrEnumerator = std::integral<Type> || std::is_enum_v<Type>;

struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(CFStringRef text) : value(CFStringGetUTF8(text)) {}
    FormatArgument(IntegerOrEnumerator auto number) : value(static_cast<SInt64>(number)) {}
    FormatArgument(double number) : value(number) {}

    std::variant<std::string_view, SInt64, double> value;
};

// A format is safe with any arguments: one that is missing prints nothing, one of another type prints as "%@" would.
// Numbers never depend on the locale.
std::string FormatWithArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    return FormatWithArguments(format, {FormatArgument(arguments)...});
}
