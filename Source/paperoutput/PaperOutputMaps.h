// The choices of the Paper/Output panel's own pop-ups.
#pragma once

#include "paperoutput/PaperOutputKeys.h"
#include "services/settings/SettingMap.h"

// HandleHit stores the chosen row's number as the job type.
inline constexpr _SettingMap JobTypeMap[] = {
    {"Normal Print", kJobTypeNormal},
    {"SavedJob", kJobTypeSaved},
    {"BackgroundForms", kJobTypeBackgroundForm},
};

// There is no row for kUnset, so ReadDuplex replaces it beforehand.
inline constexpr _SettingMap DuplexMap[] = {
    {"Simplex", kSimplex},
    {"DuplexLong", kDuplexLongEdge},
    {"DuplexShort", kDuplexShortEdge},
};
