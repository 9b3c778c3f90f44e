// Which columns the Named Paper list has and how wide they are, as the stock library file remembers it.
#pragma once

#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/Handles.h"
#include "stock/namedpaper/preferences/StockLibraryPreferences.h"

// Adds and removes columns, and shares the list's width among them.
void BuildDataBrowserControl(CFBundleRef bundle, ControlRef browser, const StockLibraryPreferences& preferences);

// Answers the widths that the columns have then.
Ref<CFDictionaryRef> setColumnWidths(ControlRef browser);
// Only those that differ from `opening`, so that a dialog that moved no column keeps what another stored.
void storeColumnWidths(ControlRef browser, CFDictionaryRef opening);
