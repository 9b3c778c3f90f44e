// The job's image shift as a section of a panel: a summary, and a button that opens the dialog.
#pragma once

#include "panels/imageshift/ImageShift.h"
#include "services/plugin/Panel.h"

struct _ImageShiftContext {
    _IS_Options options;
    ControlRef summaryView = nullptr;  // from ImageShiftOpen on
};

void ImageShiftOpen(PanelContext& panel, _ImageShiftContext& section, ControlRef summaryView, ControlRef setupButton);

// `reinitialize` is true for ticket to section.
void ImageShiftSync(const PanelContext& panel, _ImageShiftContext& section, bool reinitialize, const Ticket& ticket);
