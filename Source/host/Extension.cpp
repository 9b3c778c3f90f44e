/*
 * Loads an extension bundle, gets its interface from the plug-in factory and passes the dialog's
 * calls on to it. The order is Load, prologue, initialize, then open, close and syncToTicket as
 * needed, and at last terminate. A flag set by the prologue makes sure that Terminate is called at
 * most once per prologue, also after a failure. The destructor only releases the interface and the
 * instance, so terminate must come before it.
 */
#include "host/Extension.h"

#include <filesystem>

#include "host/HostError.h"

namespace {

constexpr UInt32 kAPIMajorVersion = 1;

PDEInterface* QueryDialogExtension(IUnknownVTbl** instance)
{
    const auto interfaceID = Adopt(CFUUIDCreateFromString(kDialogExtensionInterfaceUUID));
    void* interface = nullptr;
    if (!instance || (*instance)->QueryInterface(instance, CFUUIDGetUUIDBytes(interfaceID), &interface) != S_OK)
        return nullptr;
    return static_cast<PDEInterface*>(interface);
}

bool SpeaksOurVersion(PDEInterface* interface)
{
    PMPlugInAPIVersion version{};
    return interface->table->GetAPIVersion(interface, &version) == noErr && version.baseMajor == kAPIMajorVersion;
}

}  // namespace

std::unique_ptr<Extension> Extension::Load(const std::string& path)
{
    // With an error code, exists answers false instead of throwing, so a path that cannot be
    // examined counts as absent too.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored))
        return nullptr;

    std::unique_ptr<Extension> extension(new Extension);
    extension->bundle = Adopt(CFBundleCreate(path));
    if (!extension->bundle)
        throw HostError(path, "has no readable Info.plist");
    if (std::string reason; !CFBundleLoadExecutable(extension->bundle, &reason))
        throw HostError(path, reason);

    extension->instance =
        CFPlugInInstanceCreate(extension->bundle, Adopt(CFUUIDCreateFromString(kPrinterModuleTypeUUID)));
    // Instance and interface go into the object at once, so that a throw below releases them
    // through the destructor.
    extension->interface = QueryDialogExtension(extension->instance);
    if (!extension->interface || !SpeaksOurVersion(extension->interface))
        throw HostError(path, "is not an extension for this print dialog");
    return extension;
}

Extension::~Extension()
{
    // Both releases run code from the bundle, which is a member and so is let go only after this
    // body.
    if (interface)
        interface->table->Release(&interface);
    if (instance)
        (*instance)->Release(instance);
}

bool Extension::prologue()
{
    FourCharCode creator = 0;
    CFStringRef kind = nullptr;
    CFStringRef paneTitle = nullptr;
    UInt32 width = 0;
    UInt32 height = 0;
    // Set before the call, so that survives also terminates an extension whose prologue fails
    // halfway.
    running = true;
    if (!survives(interface->table->Prologue(&context, &creator, &kind, &paneTitle, &width, &height)))
        return false;

    // Copied into our own string, as the reference belongs to the extension.
    title = CFStringGetUTF8(paneTitle);
    wantedBounds = Rect::At(0, 0, width, height);
    return true;
}

bool Extension::initialize(ControlRef pane, PMPrintSession session)
{
    return survives(interface->table->Initialize(context, &flags, this, pane, session));
}

bool Extension::survives(OSStatus status)
{
    if (status != noErr)
        terminate(status);
    return running;
}

OSStatus Extension::syncToTicket(PMPrintSession session)
{
    // False asks the extension to save its settings to the ticket, not to start over from it.
    return interface->table->Sync(context, session, false);
}

// A failure leaves the pane empty, and the extension still expects its Close.
void Extension::open()
{
    interface->table->Open(context);
}

void Extension::close()
{
    interface->table->Close(context);
}

void Extension::terminate(OSStatus status)
{
    // The flag is cleared before the call, so a second terminate, even from within the first, does
    // nothing.
    if (std::exchange(running, false))
        interface->table->Terminate(context, status);
}
