// Arrays and dictionaries. Both retain their values and ignore an attempt to store NULL.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/foundation/Ref.h"

using CFArrayRef = const CFTypeOf<CFTypeID::Array>*;
using CFMutableArrayRef = CFTypeOf<CFTypeID::Array>*;
using CFDictionaryRef = const CFTypeOf<CFTypeID::Dictionary>*;
using CFMutableDictionaryRef = CFTypeOf<CFTypeID::Dictionary>*;

CFMutableArrayRef CFArrayCreateMutable();
void CFArrayAppendValue(CFMutableArrayRef array, CFTypeRef value);
// Valid until the array changes.
std::span<const Ref<CFTypeRef>> CFArrayGetValues(CFArrayRef array);

// The order of std::less: byte by byte, as unsigned. Most keys differ in their first byte, which settles them without
// a call to compare the rest.
struct CFKeyOrder {
    using is_transparent = void;

    bool operator()(std::string_view one, std::string_view other) const
    {
        if (!one.empty() && !other.empty() && one.front() != other.front())
            return static_cast<unsigned char>(one.front()) < static_cast<unsigned char>(other.front());
        return one < other;
    }
};

// A job ticket's dictionaries hold hundreds of thousands of entries, made and dropped together. Entries come from a
// pool of blocks of one size that the process keeps for the next dictionaries: far quicker than the heap for each one.
void* CFDictionaryEntryAllocate(size_t size);
void CFDictionaryEntryFree(void* entry, size_t size) noexcept;

template <class T>
struct CFDictionaryEntryAllocator {
    using value_type = T;

    CFDictionaryEntryAllocator() = default;
    template <class Other>
    CFDictionaryEntryAllocator(const CFDictionaryEntryAllocator<Other>&) noexcept
    {}

    T* allocate(size_t count) { return static_cast<T*>(CFDictionaryEntryAllocate(count * sizeof(T))); }
    void deallocate(T* entry, size_t count) noexcept { CFDictionaryEntryFree(entry, count * sizeof(T)); }

    friend bool operator==(CFDictionaryEntryAllocator, CFDictionaryEntryAllocator) { return true; }
};

// Sorted by key, so that files and tests are repeatable.
using CFDictionaryEntries = std::map<std::string, Ref<CFTypeRef>, CFKeyOrder,
                                     CFDictionaryEntryAllocator<std::pair<const std::string, Ref<CFTypeRef>>>>;

CFMutableDictionaryRef CFDictionaryCreateMutable();
// The values are shared with the original. A NULL original gives an empty dictionary.
CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFDictionaryRef original);
CFTypeRef CFDictionaryGetValue(CFDictionaryRef dictionary, std::string_view key);
void CFDictionarySetValue(CFMutableDictionaryRef dictionary, std::string_view key, CFTypeRef value);
// Only where the key has no value yet, and then it says so and takes the key and the value; otherwise both are left
// as they are.
// Keys that come in their order are the quickest to add.
bool CFDictionaryAddValue(CFMutableDictionaryRef dictionary, std::string&& key, Ref<CFTypeRef>&& value);
void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, std::string_view key);
const CFDictionaryEntries& CFDictionaryGetEntries(CFDictionaryRef dictionary);
