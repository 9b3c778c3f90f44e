// A block of memory that a PDF is written into and read back from.
#pragma once

#include <vector>

#include "platform/graphics/CGPDF.h"

// Writer and reader each have their place in the one block.
struct _MemoryConsumer {
    std::vector<char> data = std::vector<char>(32768);  // its size is the capacity
    size_t writeOffset = 0;
    size_t readOffset = 0;
};

// `info` is a _MemoryConsumer. The block doubles as often as it must; 0 when it cannot.
size_t MemoryConsumerPutBytes(void* info, const void* buffer, size_t count);
size_t MemoryProviderGetBytes(void* info, void* buffer, size_t count);
void MemoryProviderRewind(void* info);

constexpr CGDataConsumerCallbacks kMemoryConsumerCallbacks{MemoryConsumerPutBytes};
constexpr CGDataProviderCallbacks kMemoryProviderCallbacks{MemoryProviderGetBytes, MemoryProviderRewind};
