// A stock in words.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/Handles.h"
#include "stock/Stock.h"

// One attribute without its label. An unset one reads "Printer Default".
std::string StockSizeText(CFBundleRef bundle, const Stock& stock);
std::string StockColorText(CFBundleRef bundle, const Stock& stock);
std::string StockTypeText(CFBundleRef bundle, const Stock& stock);
std::string StockWeightText(CFBundleRef bundle, const Stock& stock);

// The label's text, the localised colon and the value.
std::string LabelledValue(CFBundleRef bundle, std::string_view labelKey, std::string_view value);

// The job's own size comes from the page format, so a summary at job level usually has no line for it.
enum class JobLevelSize { Hidden, Shown };

// On a special page it names only what differs from the job, and so may be empty.
std::string GenerateStockSummary(CFBundleRef bundle, JobContext context, const Stock& stock, std::string_view separator,
                                 JobLevelSize jobLevelSize = JobLevelSize::Hidden);

// A NULL stock empties the view.
OSStatus ShowStockSummary(CFBundleRef bundle, ControlRef view, const Stock* stock, JobContext context,
                          JobLevelSize jobLevelSize = JobLevelSize::Hidden);
