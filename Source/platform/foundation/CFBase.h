// Reference-counted objects: the stuff of tickets and property lists.
//
// What a Create or Copy call returns belongs to the caller, who adopts it (Ref.h); what a Get call returns is
// borrowed. Every call of this folder accepts NULL for an object and then answers NULL, zero or empty.
#pragma once

#include <atomic>
#include <type_traits>

#include "platform/Types.h"

using CFIndex = SInt32;

enum class CFTypeID : UInt8 {
    String,
    Number,
    Boolean,
    Data,
    Date,
    Array,
    Dictionary,
    CharacterSet,
    URL,
    UUID,
    Bundle,
    PrintSession,
    Ticket,
    Image,
    Font,
    PDFDocument,
};

struct CFType;
using CFTypeRef = const CFType*;

// Counts are atomic, so an object that nobody changes may be shared between threads.
void CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);

// Compares contents, at any depth, where the type has any; otherwise identity.
bool CFEqual(CFTypeRef one, CFTypeRef other);

struct CFType {
    CFType(const CFType&) = delete;
    CFType& operator=(const CFType&) = delete;

    const CFTypeID typeID;

protected:
    explicit CFType(CFTypeID id) : typeID(id) {}
    virtual ~CFType() = default;

    // `other` has the same type.
    virtual bool equals(const CFType& other) const { return this == &other; }

private:
    friend void CFRetain(CFTypeRef);
    friend void CFRelease(CFTypeRef);
    friend bool CFEqual(CFTypeRef, CFTypeRef);

    mutable std::atomic<UInt32> references{1};
};

// The public face of one type. The layer keeps the contents in a class derived from it.
template <CFTypeID id>
struct CFTypeOf : CFType {
    static constexpr CFTypeID kTypeID = id;

protected:
    CFTypeOf() : CFType(id) {}
};

// The object as a `Reference` (CFStringRef, CFArrayRef, ...), or NULL when it is of another type.
template <class Reference>
Reference CFCast(CFTypeRef object)
{
    return object && object->typeID == std::remove_pointer_t<Reference>::kTypeID ? static_cast<Reference>(object)
                                                                                 : nullptr;
}
