// Numbers as the user reads and types them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Types.h"

bool LocaleUsesUSMeasures();
std::string LocaleDecimalSeparator();

// With exactly `decimals` decimals, the locale's separators and "-" as the minus sign.
std::string LocaleFormatNumber(double value, UInt32 decimals);

// The number at the start of `text`; what follows it (a degree sign, say) is ignored.
std::optional<double> LocaleParseNumber(std::string_view text);

// Replaces the user's locale for this process, by a name such as "de_DE". Empty gives the user's back.
void SetCurrentLocale(std::string_view name);
