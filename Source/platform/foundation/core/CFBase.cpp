/*
 * Counts an object's references, deletes it with the last one, and compares objects by identity,
 * then type, then contents.
 */
#include "platform/foundation/CFBase.h"

void CFRetain(CFTypeRef object)
{
    if (object)
        object->references.fetch_add(1, std::memory_order_relaxed);
}

void CFRelease(CFTypeRef object)
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last reference.
    if (object && object->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete object;
}

bool CFEqual(CFTypeRef one, CFTypeRef other)
{
    return one == other || (one && other && one->typeID == other->typeID && one->equals(*other));
}
