// The stocks that the job's panels are set to at this moment.
#pragma once

#include <vector>

#include "stock/Stock.h"

// The job's own, and that of every cover, insert and exception page. Borrowed from the panels.
std::vector<const Stock*> StocksInUse();
