// What the Named Paper dialog does with the user's own list.
#pragma once

#include "stock/namedpaper/NamedPaperWindow.h"

// The commands that choose the list, and make, copy, edit and delete its papers.
void InstallMyPaperListHandlers(NamedPaperData& data);

void ChooseMyPaperList(NamedPaperData& data);

// Marks the papers that the job uses, and no others.
void markStockStatus();
