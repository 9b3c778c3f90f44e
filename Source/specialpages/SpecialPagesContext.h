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
};

// NULL outside a print dialog.
extern _SpecialPagesContext* _specialPagesContext;

// Just before the pages change; there is one level of undo.
void SaveUndoState();
