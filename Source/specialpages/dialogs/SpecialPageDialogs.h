// The dialogs that add and edit special pages. Each works on copies and, on OK, saves the panel's undo state and then
// changes what it was given. `jobStock` is only shown, and may be NULL.
#pragma once

#include "services/ticket/Ticket.h"
#include "specialpages/model/SpecialPageList.h"

// A NULL cover is none.
OSStatus RunModalCoversDialog(CFBundleRef bundle, DialogMode mode, Stock* jobStock, const Ticket& ticket,
                              std::unique_ptr<Cover>* front, std::unique_ptr<Cover>* back, SInt16* item);

// In edit mode the new pages replace `insert` or `page`, which is one of the list's.
OSStatus RunModalInsertsDialog(CFBundleRef bundle, DialogMode mode, Stock* jobStock, InsertList* list,
                               const Insert* insert, SInt16* item);
OSStatus RunModalExceptionsDialog(CFBundleRef bundle, DialogMode mode, Stock* jobStock, const Ticket& ticket,
                                  ExceptionPageList* list, const ExceptionPage* page, SInt16* item);
