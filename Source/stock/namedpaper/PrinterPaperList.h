// What the Named Paper dialog does with the printer's list, which the printer media task fetches.
#pragma once

#include "stock/namedpaper/NamedPaperWindow.h"

// The commands that choose the list, fetch it again and copy its papers, and the task's reports.
void InstallPrinterPaperListHandlers(NamedPaperData& data);

// The rows come with the task's next report.
void OpenOnPrinterPaperList(NamedPaperData& data);
