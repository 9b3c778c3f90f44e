// Which columns the Named Paper list has and how wide they are, as the stock library file remembers it.
#pragma once

#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/Handles.h"
#include "stock/namedpaper/preferences/StockLibraryPreferences.h"

// Adds and removes columns, and shares the list's width among them.
void BuildDataBrowserControl(CFBundleRef bundle, ControlRef browser, const StockLibraryPreferences& preferences);

void setColumnWidths(ControlRef browser);
void storeColumnWidths(ControlRef browser);
