// The sanitizers judge the counting: an object freed too early or never fails these tests.

#include <gmock/gmock.h>

#include "services/plugin/Factory.h"

namespace {

constexpr char kFactoryUUID[] = "11111111-2222-3333-4444-555555555555";

OSStatus Open(PMPDEContext)
{
    return noErr;
}

// Sets `Open` alone and leaves the other entries null, so the test can tell its own callback in
// the finished table.
constexpr PDEInterfaceTable kCallbacks = [] {
    PDEInterfaceTable table{};
    table.Open = Open;
    return table;
}();

IUnknownVTbl** CreateInstance(const char* type)
{
    return static_cast<IUnknownVTbl**>(
        CreatePDEFactoryInstance(Adopt(CFUUIDCreateFromString(type)), kFactoryUUID, kCallbacks));
}

HRESULT Query(IUnknownVTbl** instance, const char* uuid, void** interface)
{
    return (*instance)->QueryInterface(instance, CFUUIDGetUUIDBytes(Adopt(CFUUIDCreateFromString(uuid))), interface);
}

TEST(Factory, AnswersOnlyItsOwnTypeAndInterfaces)
{
    EXPECT_EQ(CreateInstance(kDialogExtensionInterfaceUUID), nullptr);
    IUnknownVTbl** instance = CreateInstance(kPrinterModuleTypeUUID);
    ASSERT_TRUE(instance);

    void* interface = nullptr;
    EXPECT_EQ(Query(instance, kIUnknownUUID, &interface), S_OK);
    EXPECT_EQ(interface, instance);
    EXPECT_EQ(Query(instance, kPrinterModuleTypeUUID, &interface), E_NOINTERFACE);
    EXPECT_EQ(interface, nullptr);

    // Creation counts one and the answered query another. The refused query counts nothing and
    // clears the pointer, so the releases give 1 and then 0.
    EXPECT_EQ((*instance)->Release(instance), 1u);
    EXPECT_EQ((*instance)->Release(instance), 0u);
}

TEST(Factory, EachInterfaceObjectHasALifeOfItsOwn)
{
    IUnknownVTbl** instance = CreateInstance(kPrinterModuleTypeUUID);
    void* objects[2] = {};
    for (void*& object : objects)
        ASSERT_EQ(Query(instance, kDialogExtensionInterfaceUUID, &object), S_OK);
    // The count reaches 0 although two interface objects are alive, so these do not hold the
    // instance.
    EXPECT_EQ((*instance)->Release(instance), 0u);

    auto* first = static_cast<PDEInterface*>(objects[0]);
    auto* second = static_cast<PDEInterface*>(objects[1]);
    // Release() takes the address of the caller's pointer and sets it to null. `second` has two
    // references after Retain() and one after Release(), and this copy is what still reaches the
    // object.
    PDEInterface* kept = second;
    first->table->Release(&first);
    second->table->Retain(second);
    second->table->Release(&second);
    EXPECT_EQ(second, nullptr);

    PMPlugInAPIVersion version{};
    kept->table->GetAPIVersion(kept, &version);
    EXPECT_THAT(version, testing::FieldsAre(1, 0, 1, 0));
    EXPECT_EQ(kept->table->Open, Open);
    // Gives back the last reference.
    kept->table->Release(&kept);
}

}  // namespace
