// Typed access to stored values. A value of the wrong type, or a number out of range, reads as absent.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFValues.h"

std::optional<SInt32> AsInteger(CFTypeRef value);
std::optional<SInt64> AsInteger64(CFTypeRef value);
std::optional<double> AsReal(CFTypeRef value);
std::optional<bool> AsBoolean(CFTypeRef value);
std::optional<std::string> AsString(CFTypeRef value);

// Anything that can be stored, as an argument.
class Value {
public:
    Value(SInt32 number);
    Value(SInt64 number);
    Value(double number);
    Value(std::same_as<bool> auto flag) : Value(CFBooleanGet(flag)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(const std::string& text);
    Value(CFTypeRef borrowed);
    template <class Reference>
    Value(const Ref<Reference>& owned) : object(owned)
    {}

    CFTypeRef get() const { return object; }

private:
    Ref<CFTypeRef> object;
};

// Reads a dictionary that someone else keeps alive. A NULL one has no keys, so look-ups can be chained.
class DictionaryView {
public:
    DictionaryView(CFDictionaryRef dictionary = nullptr) : viewed(dictionary) {}
    template <class Reference>
    DictionaryView(const Ref<Reference>& dictionary) : viewed(dictionary)
    {}
    template <class Reference>
    DictionaryView(Ref<Reference>&&) = delete;

    explicit operator bool() const { return viewed; }
    CFDictionaryRef get() const { return viewed; }

    CFTypeRef value(std::string_view key) const { return CFDictionaryGetValue(viewed, key); }
    std::optional<SInt32> integer(std::string_view key) const;
    std::optional<SInt64> integer64(std::string_view key) const { return AsInteger64(value(key)); }
    std::optional<double> real(std::string_view key) const { return AsReal(value(key)); }
    std::optional<bool> boolean(std::string_view key) const { return AsBoolean(value(key)); }
    std::optional<std::string> string(std::string_view key) const { return AsString(value(key)); }
    CFDataRef data(std::string_view key) const { return CFCast<CFDataRef>(value(key)); }
    CFArrayRef array(std::string_view key) const { return CFCast<CFArrayRef>(value(key)); }
    DictionaryView dictionary(std::string_view key) const { return CFCast<CFDictionaryRef>(value(key)); }

private:
    CFDictionaryRef viewed;
};

// A dictionary to fill. Copies of it share their contents.
class Dictionary : public DictionaryView {
public:
    Dictionary();
    // Edits `dictionary` in place; a NULL one gives a new, empty one.
    explicit Dictionary(Ref<CFMutableDictionaryRef> dictionary);
    // A new one with the same keys and values.
    static Dictionary CopyOf(DictionaryView original);

    // A NULL value removes the key.
    void set(std::string_view key, const Value& value);
    void remove(std::string_view key);

    const Ref<CFMutableDictionaryRef>& ref() const { return owned; }
    operator Value() const { return owned; }

private:
    Ref<CFMutableDictionaryRef> owned;
};

// The members that are strings; the others are skipped.
std::vector<std::string> StringsInArray(CFArrayRef array);
Ref<CFArrayRef> CreateArrayOfStrings(std::span<const std::string> strings);

// The same for a bare dictionary.
void WriteTicketValue(CFMutableDictionaryRef dictionary, std::string_view key, SInt32 value);
bool GetCFIndexFromCFDictionary(CFDictionaryRef dictionary, std::string_view key, SInt32* value);

// The dictionary under `key`, for editing in place; a new one is stored when the key holds none. Borrowed.
CFMutableDictionaryRef CFDictionaryGetDictionaryOrCreate(CFMutableDictionaryRef dictionary, std::string_view key);
