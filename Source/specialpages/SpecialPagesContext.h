// The state of the Special Pages panel, which its dialogs and the Named Paper dialog reach through a global.
#pragma once

#include <optional>

#include "services/plugin/Panel.h"
#include "specialpages/model/SpecialPages.h"

struct _SpecialPagesContext : PanelContext {
    _SpecialPagesContext();
    ~_SpecialPagesContext();

    ControlRef list = nullptr;  // from the first Open on
    SpecialPages pages;
    std::optional<SpecialPages> undoPages;
    std::optional<Stock> jobStock;  // as the ticket has it

    // What the ticket held when the pages were last read from it or written to it, unless they changed since.
    std::optional<SpecialPagesInTicket> ticketPages;
    // Whether that was the panel's own writing of these pages, so that writing them again would store the same.
    bool wroteTicketPages = false;
};

// NULL outside a print dialog.
extern _SpecialPagesContext* _specialPagesContext;

// Just before the pages change; there is one level of undo.
void SaveUndoState();
