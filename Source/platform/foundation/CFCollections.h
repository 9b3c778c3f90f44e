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

// Sorted by key, so that files and tests are repeatable.
using CFDictionaryEntries = std::map<std::string, Ref<CFTypeRef>, std::less<>>;

CFMutableDictionaryRef CFDictionaryCreateMutable();
// The values are shared with the original. A NULL original gives an empty dictionary.
CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFDictionaryRef original);
CFTypeRef CFDictionaryGetValue(CFDictionaryRef dictionary, std::string_view key);
void CFDictionarySetValue(CFMutableDictionaryRef dictionary, std::string_view key, CFTypeRef value);
// Only where the key has no value yet. Keys that come in their order are the quickest to add.
void CFDictionaryAddValue(CFMutableDictionaryRef dictionary, std::string_view key, CFTypeRef value);
void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, std::string_view key);
const CFDictionaryEntries& CFDictionaryGetEntries(CFDictionaryRef dictionary);
