// One loaded print dialog extension, known only through its Info.plist, its factory and its interface table.
#pragma once

#include <memory>
#include <string>

#include "platform/printing/PDEInterface.h"

class Extension {
public:
    // NULL when there is no bundle at `path`. Throws HostError for one that cannot be loaded.
    static std::unique_ptr<Extension> Load(const std::string& path);

    Extension(const Extension&) = delete;
    // Unloads the code, so no handler of the extension may be left.
    ~Extension();

    // An extension that fails either of these is terminated.
    bool prologue();
    bool initialize(ControlRef pane, PMPrintSession session);

    OSStatus syncToTicket(PMPrintSession session);
    void open();
    void close();
    // Does nothing unless the extension is running.
    void terminate(OSStatus status);

    // From a prologue until terminate.
    bool isRunning() const { return running; }

    // What the prologue gave.
    std::string title;
    Rect wantedBounds;

private:
    Extension() = default;
    bool survives(OSStatus status);

    Ref<CFBundleRef> bundle;
    IUnknownVTbl** instance = nullptr;
    PDEInterface* interface = nullptr;
    PMPDEContext context = nullptr;
    PMPDEFlags flags = 0;
    bool running = false;
};
