// The two dialogs of the square fold trimmer, which the fold and booklet creation dialogs open.
#pragma once

#include "paperoutput/finishing/FinishingSettings.h"
#include "platform/foundation/CFBundle.h"

constexpr FourCharCode kCommandSquareFold = 'SFOL';
constexpr FourCharCode kCommandTrim = 'TRIM';

constexpr char kSquareFoldTrimmerFeature[] = "SquareFoldTrimmerKey";

// On a finisher that can feed it.
bool IsSquareFoldTrimmerInstalled();

// Cancel switches the feature off. For a paper that the trimmer cannot take, each shows an alert instead, changes
// nothing and answers kPaperRefusedErr.
OSStatus RunModalSquareFoldDialog(CFBundleRef bundle, SquareFoldAndTrim& settings);
OSStatus RunModalTrimOutsideEdgeDialog(CFBundleRef bundle, SquareFoldAndTrim& settings);
