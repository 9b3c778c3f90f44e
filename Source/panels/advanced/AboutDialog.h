// The About box: the printer's model, the driver's version and the trademark notice.
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/CFBundle.h"

void RunModalAboutDialog(CFBundleRef bundle);

// The file name of a picture of the current printer with its finisher. No window shows one, and the bundle has none.
std::optional<std::string> CopyDeviceMimicFilename();
