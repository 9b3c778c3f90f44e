// For a PostScript print filter: the page of a job, from the printer's PPD and the job's options.
#pragma once

#include "services/PageVariables.h"
#include "services/ppd/PPD.h"

struct cups_option_s;

// The printable area.
inline float PageLeft = 18;
inline float PageRight = 594;
inline float PageBottom = 36;
inline float PageTop = 756;

inline bool Duplex = false;
inline bool ColorDevice = true;
inline SInt32 LanguageLevel = 1;

// Opens the PPD that the environment variable PPD names, which the caller closes; NULL when there is none. With
// `changeSize` the page variables are turned to the orientation as well.
PPDRef SetCommonOptions(int optionCount, cups_option_s* options, bool changeSize);

// Turns the page variables to `Orientation`.
void UpdatePageVars();
