/*
 * Builds text from a printf-like format and a list of typed arguments. FormatWithArguments copies
 * the plain text and, at each percent sign, has TakeConversion read the flags, width, precision
 * and letter; Print then turns the next argument into text and Padded brings it to the width. The
 * argument's own type decides how it is read, and the letter only how it looks.
 */
#include "platform/foundation/Format.h"

#include <algorithm>
#include <charconv>

namespace {

// Beyond any sensible format, and small enough for the buffers below.
constexpr size_t kLargestWidth = 100;

struct Conversion {
    bool alignsLeft = false;
    bool padsWithZeros = false;
    size_t width = 0;
    size_t precision = 6;
    char letter = 0;  // 0 when the format ends first
};

size_t TakeNumber(std::string_view& format)
{
    size_t number = 0;
    // Without digits nothing is removed and the number stays 0, so "%.f" means no decimals. A
    // number too large for size_t is removed and also counts as 0.
    format.remove_prefix(std::from_chars(format.data(), format.data() + format.size(), number).ptr - format.data());
    return std::min(number, kLargestWidth);
}

bool Take(std::string_view& format, char character)
{
    const bool isNext = format.starts_with(character);
    format.remove_prefix(isNext);
    return isNext;
}

// From just after the "%".
Conversion TakeConversion(std::string_view& format)
{
    Conversion conversion;
    conversion.alignsLeft = Take(format, '-');
    conversion.padsWithZeros = Take(format, '0');
    conversion.width = TakeNumber(format);
    if (Take(format, '.'))
        conversion.precision = TakeNumber(format);
    // Integers arrive as SInt64 whatever their length modifier, so it is skipped.
    while (Take(format, 'l')) {
    }
    if (!format.empty()) {
        conversion.letter = format.front();
        format.remove_prefix(1);
    }
    return conversion;
}

template <class... Arguments>
std::string ToChars(Arguments... arguments)
{
    // Enough for the longest case, a fixed double: a sign, 309 digits, a point and 100 decimals
    // make 411 characters.
    char text[512];
    return {text, std::to_chars(text, std::end(text), arguments...).ptr};
}

std::string Print(const FormatArgument& argument, const Conversion& conversion)
{
    if (const auto* text = std::get_if<std::string_view>(&argument.value))
        return std::string(*text);

    const auto* integer = std::get_if<SInt64>(&argument.value);
    const double real = integer ? static_cast<double>(*integer) : std::get<double>(argument.value);
    if (conversion.letter == 'f')
        return ToChars(real, std::chars_format::fixed, static_cast<int>(conversion.precision));
    if (!integer)
        return ToChars(real);

    const bool isHexadecimal = conversion.letter == 'x' || conversion.letter == 'X';
    // A negative number keeps its minus sign in these bases too: -255 gives "-ff", not two's
    // complement.
    std::string digits = ToChars(*integer, isHexadecimal ? 16 : conversion.letter == 'o' ? 8 : 10);
    if (conversion.letter == 'X')
        std::ranges::transform(digits, digits.begin(),
                               [](char digit) { return digit >= 'a' ? digit - 'a' + 'A' : digit; });
    return digits;
}

std::string Padded(std::string text, const Conversion& conversion)
{
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping when the text is
    // wider than the width.
    const size_t missing = conversion.width - std::min(conversion.width, text.size());
    if (conversion.alignsLeft)
        return text.append(missing, ' ');
    // Zeros go in after a minus sign: -42 at width 5 becomes "-0042".
    return conversion.padsWithZeros ? text.insert(text.starts_with('-'), missing, '0') : text.insert(0, missing, ' ');
}

}  // namespace

std::string FormatWithArguments(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    std::string text;
    const FormatArgument* next = arguments.begin();
    for (size_t percent; (percent = format.find('%')) != format.npos;) {
        text += format.substr(0, percent);
        format.remove_prefix(percent + 1);

        // Read from a copy, so that a conversion with an unknown letter leaves the format
        // untouched and its characters come out as plain text.
        std::string_view rest = format;
        const Conversion conversion = TakeConversion(rest);
        // The letter 0 of a format that ends early is not found either, so "100%" stays as it is.
        if (std::string_view("@sdiuxXof").find(conversion.letter) == format.npos) {
            text += '%';
            Take(format, '%');
            continue;
        }
        format = rest;
        // A conversion without an argument left gives no text.
        if (next != arguments.end())
            text += Padded(Print(*next++, conversion), conversion);
    }
    return text += format;
}
