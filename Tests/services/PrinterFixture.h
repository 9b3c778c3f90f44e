// A print dialog's surroundings as the services see them between Initialize and Terminate, with one pop-up to fill and
// a bundle whose few texts are the test's own.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "host/PrintJob.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Handles.h"
#include "services/ppd/InstallableOptions.h"
#include "support/Fixtures.h"
#include "support/TemporaryFolder.h"

class PrinterFixture : public testing::Test {
protected:
    PrinterFixture();
    ~PrinterFixture() override;

    // Ends the job before, and starts one whose PPD is not opened yet.
    void startJob(const PPDVariant& ppd = {});
    // The same, with the PPD's installable options loaded.
    bool equip(const PPDVariant& ppd = {}, InstalledFeatureMap features = InstalledFeatures);

    // Of the pop-up, each as "text=value", with "/command" when it has one.
    std::vector<std::string> items() const;

    const Application application{Application::Screen::Offscreen};
    const TemporaryFolder home;
    const Ref<CFBundleRef> bundle;
    const WindowRef window;
    const ControlRef popup;
    std::optional<PrintJob> job;

private:
    void endJob();
};
