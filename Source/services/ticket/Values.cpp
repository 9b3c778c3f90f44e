/*
 * Converts between stored objects and C++ values, and edits dictionaries. Reading goes from a key
 * to an untyped object and through one of the As functions to an optional, so a missing key and a
 * wrong type look alike to the caller. Writing goes through Value, which holds a reference to the
 * object for as long as the call needs it.
 */
#include "services/ticket/Values.h"

#include <utility>

std::optional<SInt32> AsInteger(CFTypeRef value)
{
    const auto number = AsInteger64(value);
    // A number such as 3000000000 does not fit 32 bits and is refused here, where a bare cast
    // would turn it negative.
    return number && std::in_range<SInt32>(*number) ? std::optional(static_cast<SInt32>(*number)) : std::nullopt;
}

std::optional<SInt64> AsInteger64(CFTypeRef value)
{
    return CFNumberGetInteger(CFCast<CFNumberRef>(value));
}

std::optional<double> AsReal(CFTypeRef value)
{
    return CFNumberGetReal(CFCast<CFNumberRef>(value));
}

std::optional<bool> AsBoolean(CFTypeRef value)
{
    const auto boolean = CFCast<CFBooleanRef>(value);
    // Tests whether there is a boolean, not whether it is true: a stored false answers false, not
    // nullopt.
    return boolean ? std::optional(CFBooleanGetValue(boolean)) : std::nullopt;
}

std::optional<std::string> AsString(CFTypeRef value)
{
    const auto string = CFCast<CFStringRef>(value);
    return string ? std::optional<std::string>(CFStringGetUTF8(string)) : std::nullopt;
}

Value::Value(SInt32 number) : Value(SInt64{number}) {}

Value::Value(SInt64 number) : object(Adopt(CFNumberCreateWithInteger(number))) {}

Value::Value(double number) : object(Adopt(CFNumberCreateWithReal(number))) {}

// A NULL text makes a Value that holds nothing, which Dictionary::set takes as a removal.
Value::Value(const char* text) : object(Adopt(text ? CFStringCreate(text) : nullptr)) {}

Value::Value(std::string_view text) : object(Adopt(CFStringCreate(text))) {}

Value::Value(const std::string& text) : Value(std::string_view(text)) {}

// A borrowed object gets a reference of its own here, because the Value gives one up at its end.
// The constructors above adopt the one that creating the object gave them.
Value::Value(CFTypeRef borrowed) : object(Retained(borrowed)) {}

std::optional<SInt32> DictionaryView::integer(std::string_view key) const
{
    return AsInteger(value(key));
}

Dictionary::Dictionary() : Dictionary(nullptr) {}

Dictionary::Dictionary(Ref<CFMutableDictionaryRef> dictionary)
    : owned(dictionary ? std::move(dictionary) : Adopt(CFDictionaryCreateMutable()))
{
    // The base is constructed before `owned` and so starts out viewing NULL. Without this line,
    // reads would find nothing while writes still reached the dictionary.
    DictionaryView::operator=(owned.get());
}

Dictionary Dictionary::CopyOf(DictionaryView original)
{
    // The copy is shallow: a dictionary nested in the original is shared with it, and needs its
    // own copy before it is changed.
    return Dictionary(Adopt(CFDictionaryCreateMutableCopy(original.get())));
}

void Dictionary::set(std::string_view key, const Value& value)
{
    if (value.get())
        CFDictionarySetValue(owned, key, value.get());
    else
        remove(key);
}

void Dictionary::remove(std::string_view key)
{
    CFDictionaryRemoveValue(owned, key);
}

std::vector<std::string> StringsInArray(CFArrayRef array)
{
    std::vector<std::string> strings;
    // Skipped members leave no gap, so an index into the result need not match one into the array.
    for (const auto& member : CFArrayGetValues(array)) {
        if (auto string = AsString(member))
            strings.push_back(std::move(*string));
    }
    return strings;
}

Ref<CFArrayRef> CreateArrayOfStrings(std::span<const std::string> strings)
{
    auto array = Adopt(CFArrayCreateMutable());
    for (const std::string& string : strings)
        CFArrayAppendValue(array, Value(string).get());
    return array;
}

void WriteTicketValue(CFMutableDictionaryRef dictionary, std::string_view key, SInt32 value)
{
    CFDictionarySetValue(dictionary, key, Value(value).get());
}

bool GetCFIndexFromCFDictionary(CFDictionaryRef dictionary, std::string_view key, SInt32* value)
{
    // Without a number `*value` keeps what it had, so the caller sets it to the default
    // beforehand.
    const auto number = DictionaryView(dictionary).integer(key);
    *value = number.value_or(*value);
    return number.has_value();
}

CFMutableDictionaryRef CFDictionaryGetDictionaryOrCreate(CFMutableDictionaryRef dictionary, std::string_view key)
{
    // The cast does not make a dictionary mutable; one already stored under the key must have been
    // created so. A NULL parent answers NULL.
    if (const DictionaryView known = DictionaryView(dictionary).dictionary(key); known || !dictionary)
        return const_cast<CFMutableDictionaryRef>(known.get());
    const Dictionary made;
    CFDictionarySetValue(dictionary, key, made.get());
    // `made` gives up its reference on return, and the parent's keeps the dictionary alive. The
    // pointer is good only while the parent holds it.
    return made.ref();
}
