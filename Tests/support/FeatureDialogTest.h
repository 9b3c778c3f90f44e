// DialogTest with the services set up as the shell would have them: the current session, the installable options, the
// pictures and the help book. For the test programs that link the services.
#pragma once

#include "platform/toolbox/Help.h"
#include "services/plugin/Hooks.h"
#include "services/ppd/InstallableOptions.h"
#include "services/ui/Images.h"
#include "support/DialogTest.h"

class FeatureDialogTest : public DialogTest {
protected:
    explicit FeatureDialogTest(Options options = {}, const PPDVariant& ppd = {}) : DialogTest(std::move(options), ppd)
    {
        OrvelPDEInitialize(nullptr, nullptr, nullptr, nullptr, session());
        LoadInstallableOptions(PPDGetCurrent(), InstalledFeatures);
        AHRegisterHelpBook(bundle);
    }

    ~FeatureDialogTest() override
    {
        UnloadInstallableOptions();
        PPDCloseCurrent();
        OrvelPDETerminate(nullptr, noErr);
    }

private:
    const ImageImportManager images{CFBundleGetResourcesPath(bundle)};
};
