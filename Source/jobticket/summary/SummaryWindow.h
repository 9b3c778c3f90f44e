// A window that shows a job ticket's settings and asks whether to go on. Neither the import nor the export opens it.
#pragma once

#include "services/ticket/Values.h"

enum ZUMTImportExportMode : SInt32 { kZUMTImportMode, kZUMTExportMode };

constexpr OSStatus kZUMTNotConfirmedErr = -1;

// Only the title of an import names the file.
OSStatus DisplayZUMTImportExportSummary(DictionaryView settings, ZUMTImportExportMode mode, std::string_view fileName);
