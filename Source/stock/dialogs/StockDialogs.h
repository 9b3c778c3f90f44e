// The dialogs behind the items of a stock menu that need more than a choice. Each changes nothing unless it ends with
// OK, and leaves `*result` alone when it cannot be opened.
#pragma once

#include "platform/foundation/CFBundle.h"
#include "stock/Stock.h"

// `*weight` is in g/m2, and may start as kUnset.
OSStatus RunModalCustomStockWeightDialog(CFBundleRef bundle, SInt16* result, SInt32* weight);
// Both are in 1/100 mm, and may start as kUnset.
OSStatus RunModalCustomStockSizeDialog(CFBundleRef bundle, SInt16* result, SInt32* width, SInt32* length);

// These set the details of a type or a colour; the caller sets the type or the colour itself.
OSStatus RunModalCustomStockTypeSetup(CFBundleRef bundle, Stock* stock, SInt16* result);
OSStatus RunModalCustomStockColorSetup(CFBundleRef bundle, Stock* stock, SInt16* result);
OSStatus RunModalOrderedStockSetup(CFBundleRef bundle, Stock* stock, SInt16* result);
OSStatus RunModalPreCutTabStockSetup(CFBundleRef bundle, Stock* stock, SInt16* result);

// Starts empty, except in edit mode.
OSStatus RunModalStockDescriptionSetup(CFBundleRef bundle, DialogMode mode, Stock* stock, SInt16* result);

// Every attribute at once.
OSStatus RunModalAdvancedStockSelection(CFBundleRef bundle, DialogMode mode, JobContext context, Stock* stock,
                                        SInt16* result);
// The same with a name and a comment. Without `allowDuplicates`, `*replaceExisting` says that the current list has a
// paper of that name, which this one is to replace.
OSStatus RunModalNamedPaperStockSelection(CFBundleRef bundle, DialogMode mode, JobContext context, Stock* stock,
                                          bool allowDuplicates, SInt16* result, bool* replaceExisting);

bool UserWantsToReplacePaper(CFBundleRef bundle, const std::string& name);
