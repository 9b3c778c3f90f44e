#include "platform/foundation/CFCollections.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Every block of the pool has this size, which an entry of a dictionary fits. Larger requests go to the heap.
constexpr size_t kEntrySize = 80;
constexpr size_t kEntriesPerSlab = 512;
constexpr size_t kSlabSize = kEntrySize * kEntriesPerSlab;

struct FreeEntry {
    FreeEntry* next;
};

// Held for a few instructions, so a thread that finds it taken only yields.
class SpinLock {
public:
    void lock()
    {
        while (taken.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    void unlock() { taken.clear(std::memory_order_release); }

private:
    std::atomic_flag taken;
};

// Shared by all threads, since a dictionary may be dropped on another thread than the one that made it. Slabs are kept
// for the life of the process; their blocks go back to the free list.
struct EntryPool {
    SpinLock lock;
    FreeEntry* free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    std::byte* unused = nullptr;
    size_t unusedCount = 0;
};

EntryPool& Pool()
{
    static EntryPool* const pool = new EntryPool;
    return *pool;
}

// A block in the free list is out of bounds for the address sanitizer, as freed memory is.
#if defined(__SANITIZE_ADDRESS__)
void Poison(void* block)
{
    __asan_poison_memory_region(block, kEntrySize);
}
void Unpoison(void* block)
{
    __asan_unpoison_memory_region(block, kEntrySize);
}
#else
void Poison(void*) {}
void Unpoison(void*) {}
#endif

struct Array final : CFTypeOf<CFTypeID::Array> {
    bool equals(const CFType& other) const override
    {
        return std::ranges::equal(values, static_cast<const Array&>(other).values, CFEqual);
    }

    std::vector<Ref<CFTypeRef>> values;
};

struct Table final : CFTypeOf<CFTypeID::Dictionary> {
    // A ticket's special pages are tens of thousands of dictionaries.
    static void* operator new(size_t size) { return CFDictionaryEntryAllocate(size); }
    static void operator delete(void* table, size_t size) { CFDictionaryEntryFree(table, size); }

    bool equals(const CFType& other) const override
    {
        return std::ranges::equal(
            entries, static_cast<const Table&>(other).entries,
            [](const auto& one, const auto& two) { return one.first == two.first && CFEqual(one.second, two.second); });
    }

    CFDictionaryEntries entries;
};

}  // namespace

void* CFDictionaryEntryAllocate(size_t size)
{
    if (size > kEntrySize)
        return ::operator new(size);
    EntryPool& pool = Pool();
    const std::lock_guard guard(pool.lock);
    if (FreeEntry* entry = pool.free) {
        Unpoison(entry);
        pool.free = entry->next;
        return entry;
    }
    if (pool.unusedCount == 0) {
        pool.slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabSize));
        pool.unused = pool.slabs.back().get();
        pool.unusedCount = kEntriesPerSlab;
    }
    --pool.unusedCount;
    return std::exchange(pool.unused, pool.unused + kEntrySize);
}

void CFDictionaryEntryFree(void* entry, size_t size) noexcept
{
    if (size > kEntrySize) {
        ::operator delete(entry);
        return;
    }
    EntryPool& pool = Pool();
    const std::lock_guard guard(pool.lock);
    pool.free = new (entry) FreeEntry{pool.free};
    Poison(entry);
}

static_assert(sizeof(std::_Rb_tree_node<CFDictionaryEntries::value_type>) <= kEntrySize);
static_assert(sizeof(Table) <= kEntrySize);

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
    if (!dictionary || !value)
        return;
    // One search, and a key made only where it is new.
    CFDictionaryEntries& entries = static_cast<Table*>(dictionary)->entries;
    const auto at = entries.lower_bound(key);
    if (at != entries.end() && at->first == key)
        at->second = Retained(value);
    else
        entries.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(Retained(value)));
}

bool CFDictionaryAddValue(CFMutableDictionaryRef dictionary, std::string&& key, Ref<CFTypeRef>&& value)
{
    if (!dictionary || !value)
        return false;
    CFDictionaryEntries& entries = static_cast<Table*>(dictionary)->entries;
    const size_t before = entries.size();
    entries.try_emplace(entries.end(), std::move(key), std::move(value));
    return entries.size() > before;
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
