// Plug-ins: bundles whose Info.plist names factories ("CFPlugInFactories") for types ("CFPlugInTypes").
#pragma once

#include "platform/foundation/CFBundle.h"
#include "platform/foundation/CFUUID.h"

using HRESULT = SInt32;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x80000002);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80000004);

constexpr char kIUnknownUUID[] = "00000000-0000-0000-C000-000000000046";

// An instance begins with a pointer to this table.
struct IUnknownVTbl {
    void* reserved;
    HRESULT (*QueryInterface)(void* instance, CFUUIDBytes interfaceID, void** interface);
    UInt32 (*AddRef)(void* instance);
    UInt32 (*Release)(void* instance);
};

using CFAllocatorRef = const void*;  // always NULL
using CFPlugInFactoryFunction = void* (*)(CFAllocatorRef allocator, CFUUIDRef typeID);

// Calls the bundle's factory for the type. NULL when it has none, or the factory refuses.
IUnknownVTbl** CFPlugInInstanceCreate(CFBundleRef bundle, CFUUIDRef typeID);

// A factory reports each instance that it makes and that ends. Its code stays loaded while it has any: a bundle
// released too early is never unloaded.
void CFPlugInAddInstanceForFactory(CFUUIDRef factoryID);
void CFPlugInRemoveInstanceForFactory(CFUUIDRef factoryID);
