/*
 * Serves the COM side of a CFPlugIn: the factory function hands out an instance, and that
 * instance's QueryInterface makes a separate interface object carrying the dialog callbacks.
 * Instance and interface each have their own reference count, starting at 1 for the receiver, and
 * the release that reaches zero deletes the object. The interface holds a copy of the callback
 * table, so it stays usable after the instance is gone.
 */
#include "services/plugin/Factory.h"

#include <new>
#include <utility>

namespace {

struct PDEInterfaceObject : PDEInterface {
    PDEInterfaceTable ownTable;
    UInt32 references = 1;
};

// COM callers find the method table through the pointer at the instance's address, so `table` must
// stay the first member.
struct PDEFactoryInstance {
    const IUnknownVTbl* table;
    Ref<CFUUIDRef> factoryID;
    const PDEInterfaceTable* callbacks;
    UInt32 references = 1;
};

bool IsUUID(CFUUIDRef uuid, const char* text)
{
    return CFEqual(uuid, Adopt(CFUUIDCreateFromString(text)));
}

OSStatus Retain(PDEInterface* interface)
{
    if (interface)
        ++static_cast<PDEInterfaceObject*>(interface)->references;
    return noErr;
}

// Clears the caller's pointer even when other references remain: at a count of 2, the object lives
// on with 1 and *interface is NULL.
OSStatus Release(PDEInterface** interface)
{
    auto* object = static_cast<PDEInterfaceObject*>(interface ? std::exchange(*interface, nullptr) : nullptr);
    if (object && --object->references == 0)
        delete object;
    return noErr;
}

OSStatus GetAPIVersion(PDEInterface*, PMPlugInAPIVersion* version)
{
    *version = {.buildMajor = 1, .buildMinor = 0, .baseMajor = 1, .baseMinor = 0};
    return noErr;
}

PDEInterface* CreateInterfaceObject(const PDEInterfaceTable& callbacks)
{
    auto* object = new (std::nothrow) PDEInterfaceObject{{}, callbacks};
    if (object) {
        // The pointer leads into the object itself, so the object must not be copied or moved.
        object->table = &object->ownTable;
        object->ownTable.Retain = Retain;
        object->ownTable.Release = Release;
        object->ownTable.GetAPIVersion = GetAPIVersion;
    }
    return object;
}

UInt32 IUnknownAddRef(void* instance)
{
    return instance ? ++static_cast<PDEFactoryInstance*>(instance)->references : 0;
}

UInt32 IUnknownRelease(void* instance)
{
    auto* self = static_cast<PDEFactoryInstance*>(instance);
    if (!self)
        return 0;
    if (--self->references > 0)
        return self->references;
    // Must come before the delete, which drops the instance's hold on `factoryID`.
    CFPlugInRemoveInstanceForFactory(self->factoryID);
    delete self;
    return 0;
}

HRESULT QueryInterface(void* instance, CFUUIDBytes interfaceID, void** interface)
{
    const auto wanted = Adopt(CFUUIDCreateFromUUIDBytes(interfaceID));
    if (IsUUID(wanted, kIUnknownUUID)) {
        IUnknownAddRef(instance);
        *interface = instance;
        return S_OK;
    }
    // Every query makes a new object with a count of 1; the instance's own count does not change.
    if (IsUUID(wanted, kDialogExtensionInterfaceUUID)) {
        *interface = CreateInterfaceObject(*static_cast<PDEFactoryInstance*>(instance)->callbacks);
        return *interface ? S_OK : E_OUTOFMEMORY;
    }
    *interface = nullptr;
    return E_NOINTERFACE;
}

constexpr IUnknownVTbl kIUnknownTable{nullptr, QueryInterface, IUnknownAddRef, IUnknownRelease};

}  // namespace

void* CreatePDEFactoryInstance(CFUUIDRef typeID, const char* factoryUUID, const PDEInterfaceTable& callbacks)
{
    if (!IsUUID(typeID, kPrinterModuleTypeUUID))
        return nullptr;
    auto* instance =
        new (std::nothrow) PDEFactoryInstance{&kIUnknownTable, Adopt(CFUUIDCreateFromString(factoryUUID)), &callbacks};
    if (instance)
        CFPlugInAddInstanceForFactory(instance->factoryID);
    return instance;
}
