// Turns the media that a printer describes in IPP into stocks.
#pragma once

#include <cups/ipp.h>

#include <vector>

#include "stock/Stock.h"

// One for each value of each collection attribute, in their order.
std::vector<Stock> StocksFromReply(ipp_t* reply);

// Of the first size within five points of these dimensions (1/100 mm); kUnset when there is none.
SInt32 GetSizeForStockDimensions(SInt32 width, SInt32 length);
