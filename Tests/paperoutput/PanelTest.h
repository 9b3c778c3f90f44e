// The fixture for tests that call the Paper/Output panel's code themselves.
#pragma once

#include "paperoutput/PaperOutputContext.h"
#include "support/FeatureDialogTest.h"

class PanelTest : public FeatureDialogTest {
protected:
    PanelTest() { context.printSession = session(); }

    _PaperOutputContext context;
};
