// Asks a printer for its media database over IPP.
#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "stock/Stock.h"

constexpr OSStatus kPrinterConnectionErr = -3264;
constexpr OSStatus kPrinterReplyErr = -3259;  // none, half of one, or one with an error status

// Blocks until the printer has answered or `stop` is requested. `host` is a name or an address, IPv6 in brackets, and
// may end in a port. A failure leaves `*stocks` alone.
OSStatus RetrievePrinterStockLibrary(const std::string& host, std::vector<Stock>* stocks, std::stop_token stop);
