// The values of each stock attribute, with the keys of their texts, in the order of their menus.
#pragma once

#include "services/settings/SettingMap.h"

// What a menu offers.
extern const SettingMap StockSizeMap;
extern const SettingMap StockTypeMap;
extern const SettingMap StockColorMap;
extern const SettingMap WeightMap;
extern const SettingMap StockPunchedMap;
extern const SettingMap SidesCoatedMap;
extern const SettingMap CoatingTypeMap;
extern const SettingMap FinishMap;
extern const SettingMap FinishMap1;  // with semi-rough
extern const SettingMap GrainMap;

// What a summary or a list can name.
extern const SettingMap CompleteStockTypeMap;
extern const SettingMap CompleteStockColorMap;

// Its pop-up is set by position, since a description has no code.
extern const SettingMap StockDescriptionMap;
enum StockDescriptionItem : MenuItemIndex { kNoDescriptionItem = 1, kCustomDescriptionItem };
