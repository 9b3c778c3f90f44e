// Every paper size that has a code.
#pragma once

#include <span>
#include <string_view>

#include "platform/Types.h"

// The codes that code refers to by name; the table has the rest.
enum StockSize : SInt32 {
    kStockSizeLetter = 1,
    kStockSizeLegal = 2,
    kStockSizeTabloid = 3,
    kStockSizeA4 = 4,
    kStockSizeA3 = 5,
    kStockSizeCustom = 75,
};

struct _PaperSizeSettingMap {
    const char* key;
    SInt32 code;
    SInt32 width;  // 1/100 mm
    SInt32 length;
    SInt32 widthInPoints;
    SInt32 lengthInPoints;
};
using PaperSizeMap = std::span<const _PaperSizeSettingMap>;

// The first row is the unset size, with unset dimensions; the last is the custom size, with none.
extern const PaperSizeMap CompleteStockSizeMap;

// NULL, or empty, for a code that has no row.
const _PaperSizeSettingMap* FindPaperSize(SInt32 code);
std::string_view LocalizedKeyForPaperSizeTicketValue(PaperSizeMap map, SInt32 code);
