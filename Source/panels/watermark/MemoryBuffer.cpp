/*
 * Appends bytes at the write offset and hands them out again from a separate read offset, up to
 * what has been written.
 */
#include "panels/watermark/MemoryBuffer.h"

#include <algorithm>
#include <new>

size_t MemoryConsumerPutBytes(void* info, const void* buffer, size_t count)
{
    auto& memory = *static_cast<_MemoryConsumer*>(info);
    try {
        // The block grows until it has more room than `count`: a first write of 32768 bytes makes
        // it 65536.
        while (count >= memory.data.size() - memory.writeOffset)
            memory.data.resize(2 * memory.data.size());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    std::copy_n(static_cast<const char*>(buffer), count, memory.data.data() + memory.writeOffset);
    memory.writeOffset += count;
    return count;
}

size_t MemoryProviderGetBytes(void* info, void* buffer, size_t count)
{
    auto& memory = *static_cast<_MemoryConsumer*>(info);
    // The inner minimum keeps the subtraction from wrapping when the writer has been set back
    // behind the reader.
    count = std::min(count, memory.writeOffset - std::min(memory.readOffset, memory.writeOffset));
    std::copy_n(memory.data.data() + memory.readOffset, count, static_cast<char*>(buffer));
    memory.readOffset += count;
    return count;
}

void MemoryProviderRewind(void* info)
{
    static_cast<_MemoryConsumer*>(info)->readOffset = 0;
}
