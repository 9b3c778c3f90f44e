/*
 * Makes and reads the simple values: strings, numbers, booleans, data and dates, each a Holder
 * around one C++ value. The getters go through Holder's Of, so NULL reads as empty contents unless
 * a getter checks for it first. Strings and data are handed out as views into the object, which
 * must outlive them.
 */
#include "platform/foundation/CFValues.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/Text.h"
#include "platform/foundation/core/Holder.h"

using String = Holder<CFTypeID::String, std::string>;
using Number = Holder<CFTypeID::Number, std::variant<SInt64, double>>;
using Boolean = Holder<CFTypeID::Boolean, bool>;
using Data = Holder<CFTypeID::Data, std::vector<UInt8>>;
using Date = Holder<CFTypeID::Date, SInt64>;

CFStringRef CFStringCreate(std::string_view utf8)
{
    return new String(IsASCII(utf8) ? std::string(utf8) : EncodeUTF8(DecodeUTF8(utf8)));
}

std::string_view CFStringGetUTF8(CFStringRef string)
{
    return String::Of(string);
}

CFNumberRef CFNumberCreateWithInteger(SInt64 value)
{
    // A number never changes, so the small ones and the mark of a setting left unset are made once and shared: a job
    // ticket holds thousands of each.
    static constexpr SInt64 kFirstShared = -1;
    static constexpr SInt64 kLastShared = 1023;
    static constexpr SInt64 kUnsetMark = std::numeric_limits<SInt32>::min();
    // Filled on the first call. The table keeps the reference that each number was made with, so
    // callers' releases never free one. Value -1 is at index 0 and 1023 at index 1024; the unset
    // mark takes the last place, 1025.
    static const auto kShared = [] {
        std::array<const Number*, kLastShared - kFirstShared + 2> shared;
        for (SInt64 each = kFirstShared; each <= kLastShared; ++each)
            shared[each - kFirstShared] = new Number(each);
        shared.back() = new Number(kUnsetMark);
        return shared;
    }();
    const Number* shared = value >= kFirstShared && value <= kLastShared ? kShared[value - kFirstShared]
                           : value == kUnsetMark                         ? kShared.back()
                                                                         : nullptr;
    if (!shared)
        return new Number(value);
    // The caller owns a reference either way, and must release a shared number just like a new
    // one.
    CFRetain(shared);
    return shared;
}

CFNumberRef CFNumberCreateWithReal(double value)
{
    return new Number(value);
}

bool CFNumberIsFloatType(CFNumberRef number)
{
    // NULL counts as an integer, the variant's first alternative.
    return std::holds_alternative<double>(Number::Of(number));
}

std::optional<SInt64> CFNumberGetInteger(CFNumberRef number)
{
    if (!number)
        return std::nullopt;
    if (!CFNumberIsFloatType(number))
        return std::get<SInt64>(Number::Of(number));

    const double real = std::get<double>(Number::Of(number));
    // The upper bound is exclusive because 2^63 is one more than the largest SInt64, and casting
    // it would be undefined. NaN fails the first comparison and the infinities fail the range, so
    // 3.0 gives 3, while 3.5 gives nothing.
    const bool fits = real == std::trunc(real) && real >= -0x1p63 && real < 0x1p63;
    return fits ? std::optional(static_cast<SInt64>(real)) : std::nullopt;
}

std::optional<double> CFNumberGetReal(CFNumberRef number)
{
    if (!number)
        return std::nullopt;
    // Integers beyond 2^53 may be rounded here.
    return std::visit([](auto value) { return static_cast<double>(value); }, Number::Of(number));
}

CFBooleanRef CFBooleanGet(bool value)
{
    // Two objects serve all callers and are returned without a retain, so a caller that wants to
    // own one has to retain it.
    static const CFBooleanRef kBooleans[] = {new Boolean(false), new Boolean(true)};
    return kBooleans[value];
}

bool CFBooleanGetValue(CFBooleanRef boolean)
{
    return Boolean::Of(boolean);
}

CFDataRef CFDataCreate(std::span<const UInt8> bytes)
{
    return new Data({bytes.begin(), bytes.end()});
}

std::span<const UInt8> CFDataGetBytes(CFDataRef data)
{
    return Data::Of(data);
}

CFDateRef CFDateCreate(SInt64 seconds)
{
    return new Date(seconds);
}

SInt64 CFDateGetSeconds(CFDateRef date)
{
    return Date::Of(date);
}
