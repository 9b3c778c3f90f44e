// The finishing menu's Booklet Creation command.
#pragma once

#include "paperoutput/PaperOutputContext.h"

// Runs the dialog, and brings sides, pads, offset and the other finishing in line with the booklet.
void CreateBooklet(_PaperOutputContext& context);
