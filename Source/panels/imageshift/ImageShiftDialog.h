// The dialogs that edit an image shift. Option, units and offsets change only on OK.
#pragma once

#include "panels/imageshift/ImageShift.h"
#include "services/ticket/Ticket.h"

// An unset `plex` stands for the sides that the ticket asks the printing system for.
OSStatus RunModalImageShiftDialog(CFBundleRef bundle, JobContext context, const Ticket& ticket, _IS_Options* options,
                                  SInt32 stockSize, SInt32 plex, SInt16* item);

// Only the offsets and the units, for a one-sided form.
OSStatus RunModalImageShiftBackgroundFormsDialog(CFBundleRef bundle, _IS_Options* options, SInt16* item);
