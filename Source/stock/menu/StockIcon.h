// A stock as a picture: a sheet in its colour, under the marks of its type.
#pragma once

#include "services/ui/Images.h"
#include "stock/Stock.h"

PictureLayers StockIconLayers(const Stock& stock);
