// The words for colours and coatings that job tickets and IPP have in common.
#pragma once

#include "services/settings/SettingMap.h"
#include "stock/StockValues.h"

inline constexpr KeywordRow kMediaColors[] = {
    {"white", kStockColorWhite}, {"blue", kStockColorBlue},           {"yellow", kStockColorYellow},
    {"green", kStockColorGreen}, {"pink", kStockColorPink},           {"no-color", kStockColorClear},
    {"buff", kStockColorBuff},   {"goldenrod", kStockColorGoldenrod}, {"red", kStockColorRed},
    {"ivory", kStockColorIvory}, {"gray", kStockColorGray},           {"orange", kStockColorOrange},
};

// The colours that only a PPD or the printer offers.
inline constexpr KeywordRow kMediaColorNames[] = {
    {"other", kStockColorOther},
    {"custom1", 15},
    {"custom2", 16},
    {"custom3", 17},
    {"custom4", 18},
    {"custom5", 19},
    {"custom6", 20},
    {"custom7", 21},
};

inline constexpr KeywordRow kMediaCoatings[] = {
    {"glossy", kCoatingGloss}, {"high-gloss", kCoatingHighGloss}, {"semi-gloss", kCoatingSemiGloss},
    {"satin", kCoatingSatin},  {"matte", kCoatingMatte},
};
