// A print dialog extension that only reports, on standard output, what it is called with. It goes by the name of its
// file, and fails the call that PROBE_FAILS names ("features Initialize").

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "platform/printing/PDEInterface.h"
#include "platform/system/Files.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Events.h"

namespace {

std::string Name()
{
    Dl_info module{};
    dladdr(reinterpret_cast<void*>(Name), &module);
    return std::string(LastPathComponent(module.dli_fname));
}

OSStatus Report(const std::string& call)
{
    const std::string line = Name() + ' ' + call;
    std::puts(line.c_str());
    const char* failing = std::getenv("PROBE_FAILS");
    return failing && line == failing ? kPMInvalidPDEContext : noErr;
}

Ref<CFStringRef> gTitle;

OSStatus Prologue(PMPDEContext*, FourCharCode*, CFStringRef*, CFStringRef* title, UInt32* width, UInt32* height)
{
    *title = gTitle = Adopt(CFStringCreate(Name()));
    *width = 100;
    *height = 100;
    return Report("Prologue");
}

// The handler is never removed: the host must not let it outlive this code.
OSStatus Initialize(PMPDEContext, PMPDEFlags*, PMPDERef, ControlRef pane, PMPrintSession)
{
    if (const OSStatus status = Report("Initialize"))
        return status;
    InstallEventHandler(GetControlOwner(pane), {kEventCommandProcess}, [](const Event& event) {
        const bool objects = event.command.commandID == kHICommandOK && Report("Print") != noErr;
        return objects ? noErr : eventNotHandledErr;
    });
    return noErr;
}

constexpr PDEInterfaceTable kTable = {
    .Retain = nullptr,
    .Release = [](PDEInterface**) { return noErr; },
    .GetAPIVersion =
        [](PDEInterface*, PMPlugInAPIVersion* version) {
            *version = {1, 0, 1, 0};
            return noErr;
        },
    .Prologue = Prologue,
    .Initialize = Initialize,
    .Sync = [](PMPDEContext, PMPrintSession, bool fromTicket) { return Report(fromTicket ? "Reread" : "Sync"); },
    .GetSummaryText = nullptr,
    .Open = [](PMPDEContext) { return Report("Open"); },
    .Close = [](PMPDEContext) { return Report("Close"); },
    .Terminate = [](PMPDEContext, OSStatus) { return Report("Terminate"); },
};

HRESULT QueryInterface(void*, CFUUIDBytes, void** interface)
{
    static PDEInterface extension{&kTable};
    *interface = &extension;
    return S_OK;
}

}  // namespace

BUNDLE_EXPORT void* ProbeFactory(CFAllocatorRef, CFUUIDRef)
{
    static IUnknownVTbl table{nullptr, QueryInterface, nullptr, [](void*) { return UInt32{0}; }};
    static IUnknownVTbl* instance = &table;
    return &instance;
}

// It also stands in for the plug-in that localizes a PPD.
BUNDLE_EXPORT void InvokeLocalizedPPD(void* ppd)
{
    Report(ppd ? "Localize" : "Localize nothing");
}
