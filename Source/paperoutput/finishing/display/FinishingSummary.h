// A job's finishing in words.
#pragma once

#include "paperoutput/PaperOutputContext.h"
#include "services/settings/SettingMap.h"

// The offsets in the order of their values.
extern const SettingMap OffsetMap;

// One choice a line.
std::string CreateFinishingString(const _PaperOutputContext& context);
