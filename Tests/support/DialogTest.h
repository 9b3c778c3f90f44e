// The fixture for windows that a test opens itself: an offscreen toolbox in US English, a print session on the sample
// printer, a home of its own, and the built bundle for its resources.
//
//     Drive("type QPDE:1001 90 \n ok", [&] { RunModalCustomStockWeightDialog(bundle, &result, &weight); });
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <source_location>
#include <string_view>

#include "driver/Driver.h"
#include "host/PrintJob.h"
#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/Application.h"
#include "support/Fixtures.h"
#include "support/TemporaryFolder.h"

class DialogTest : public testing::Test {
protected:
    // The home and the PPD of `options` are replaced.
    explicit DialogTest(Options options = {}, const PPDVariant& ppd = {});

    // Fails the test, and answers false, unless every step is done.
    bool Drive(std::string_view steps, const std::function<void()>& openWindows,
               std::source_location caller = std::source_location::current());

    PMPrintSession session() const { return job.session(); }
    PMTicketRef settings() const { return job.settings(); }

    const TemporaryFolder home;
    const PrintJob job;
    const Ref<CFBundleRef> bundle;  // orvelfeatures

private:
    const Application application{Application::Screen::Offscreen};
};
