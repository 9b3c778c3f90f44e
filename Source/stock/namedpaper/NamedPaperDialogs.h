// The Named Paper dialog, in which the user keeps a library of papers and picks one, and its two companions.
#pragma once

#include <string>

#include "platform/foundation/CFBundle.h"
#include "stock/Stock.h"

// The interface file of all three.
constexpr char kStockLibraryNib[] = "StockLibrary";

// After OK, `stock` is the chosen paper, without what the stock menus cannot offer. Changes to the library are kept
// however the dialog ends. The library must be open (StockLibraries.h).
OSStatus RunModalStockLibraryDialog(CFBundleRef bundle, JobContext jobContext, Stock& stock, SInt16* result);

// Stores the preferences at OK.
OSStatus RunModalStockLibraryPrefsNameDialog(CFBundleRef bundle, SInt16* result);

// Asks for the name of a paper that is in no list. Cancel leaves `*name` as it is.
OSStatus RunModalStockLibraryCustomNameDialog(CFBundleRef bundle, std::string* name, SInt16* result);
