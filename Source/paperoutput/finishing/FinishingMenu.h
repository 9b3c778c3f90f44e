// The finishing menu: what the printer's finisher offers, what is chosen, and what the job's stock rules out.
#pragma once

#include "paperoutput/PaperOutputContext.h"

bool IsZFoldHalfSheetInstalled();

OSStatus InitializeFinishingMenuButton(ControlRef button, CFBundleRef bundle);
void PopulateFinishingMenu(MenuRef menu, CFBundleRef bundle);

void MarkFinishingMenu(MenuRef menu, const _PaperOutputContext& context);

// Switches off coil punching, square fold and trimming on a stock that their devices cannot take.
void ApplyStockGates(MenuRef menu, const Stock& stock, FinishingSettings& settings);
