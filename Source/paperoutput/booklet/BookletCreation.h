// The finishing menu's Booklet Creation command.
#pragma once

#include "paperoutput/PaperOutputContext.h"

// Runs the dialog, and brings sides, pads, offset and the other finishing in line with the booklet.
void CreateBooklet(_PaperOutputContext& context);

// Writes whether the layout is on, and brings sides and pads in line with it. Switched off, the job gets back the
// sides that it had before the layout came on, in either panel.
void FollowBookletLayout(_PaperOutputContext& context, bool wasLaidOut);
