#include "platform/foundation/CFCollections.h"

#include <algorithm>
#include <vector>

namespace {

struct Array final : CFTypeOf<CFTypeID::Array> {
    bool equals(const CFType& other) const override
    {
        return std::ranges::equal(values, static_cast<const Array&>(other).values, CFEqual);
    }

    std::vector<Ref<CFTypeRef>> values;
};

struct Table final : CFTypeOf<CFTypeID::Dictionary> {
    bool equals(const CFType& other) const override
    {
        return std::ranges::equal(
            entries, static_cast<const Table&>(other).entries,
            [](const auto& one, const auto& two) { return one.first == two.first && CFEqual(one.second, two.second); });
    }

    CFDictionaryEntries entries;
};

}  // namespace

CFMutableArrayRef CFArrayCreateMutable()
{
    return new Array;
}

void CFArrayAppendValue(CFMutableArrayRef array, CFTypeRef value)
{
    if (array && value)
        static_cast<Array*>(array)->values.push_back(Retained(value));
}

std::span<const Ref<CFTypeRef>> CFArrayGetValues(CFArrayRef array)
{
    if (!array)
        return {};
    return static_cast<const Array*>(array)->values;
}

CFMutableDictionaryRef CFDictionaryCreateMutable()
{
    return new Table;
}

CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFDictionaryRef original)
{
    auto* copy = new Table;
    copy->entries = CFDictionaryGetEntries(original);
    return copy;
}

CFTypeRef CFDictionaryGetValue(CFDictionaryRef dictionary, std::string_view key)
{
    const CFDictionaryEntries& entries = CFDictionaryGetEntries(dictionary);
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : found->second.get();
}

void CFDictionarySetValue(CFMutableDictionaryRef dictionary, std::string_view key, CFTypeRef value)
{
    if (dictionary && value)
        static_cast<Table*>(dictionary)->entries.insert_or_assign(std::string(key), Retained(value));
}

void CFDictionaryAddValue(CFMutableDictionaryRef dictionary, std::string_view key, CFTypeRef value)
{
    if (!dictionary || !value)
        return;
    CFDictionaryEntries& entries = static_cast<Table*>(dictionary)->entries;
    entries.try_emplace(entries.end(), std::string(key), Retained(value));
}

void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, std::string_view key)
{
    if (!dictionary)
        return;
    CFDictionaryEntries& entries = static_cast<Table*>(dictionary)->entries;
    if (const auto found = entries.find(key); found != entries.end())
        entries.erase(found);
}

const CFDictionaryEntries& CFDictionaryGetEntries(CFDictionaryRef dictionary)
{
    static const CFDictionaryEntries kNone;
    return dictionary ? static_cast<const Table*>(dictionary)->entries : kNone;
}
