/*
 * Formats and reads numbers the way the current locale writes them, and tells whether it uses US
 * measures. Each call makes a fresh QLocale, so a change through SetCurrentLocale shows from the
 * next call on. Formatting and parsing both go through NumberLocale and so agree on the
 * separators.
 */
#include "platform/foundation/Locale.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace {

bool Take(std::string_view& text, std::string_view start)
{
    // An empty start must not count as found: with an empty group separator, the loop in
    // LocaleParseNumber would go on without moving forward.
    const bool isThere = !start.empty() && text.starts_with(start);
    text.remove_prefix(isThere ? start.size() : 0);
    return isThere;
}

bool StartsWithDigit(std::string_view text)
{
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// Digits are always the Western ones, which are what the fields accept.
QLocale NumberLocale()
{
    const QLocale locale;
    return locale.zeroDigit() == "0" ? locale : QLocale::c();
}

}  // namespace

bool LocaleUsesUSMeasures()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem;
}

std::string LocaleDecimalSeparator()
{
    return NumberLocale().decimalPoint().toStdString();
}

std::string LocaleFormatNumber(double value, UInt32 decimals)
{
    // The sign is put in by hand since a locale may have another minus sign, and LocaleParseNumber
    // takes only "-".
    return (value < 0 ? "-" : "") +
           NumberLocale().toString(std::abs(value), 'f', static_cast<int>(decimals)).toStdString();
}

std::optional<double> LocaleParseNumber(std::string_view text)
{
    const std::string point = LocaleDecimalSeparator();
    const std::string group = NumberLocale().groupSeparator().toStdString();

    while (Take(text, " ")) {
    }
    const bool isNegative = Take(text, "-");
    std::string plain;
    // Groups are skipped only after a digit and before the decimal point, and the first other
    // character ends the number: with English separators, "1,234.5 mm" gives "1234.5".
    for (bool inFraction = false;;) {
        if (StartsWithDigit(text)) {
            plain += text.front();
            text.remove_prefix(1);
        } else if (!inFraction && Take(text, point)) {
            inFraction = true;
            plain += '.';
        } else if (inFraction || plain.empty() || !Take(text, group)) {
            break;
        }
    }

    double value = 0;
    const std::errc error = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    // Out of range can mean too large or too small. If the first character other than 0 is the
    // point, as in "0.000…1", the number is too small and stays 0; otherwise it becomes infinite.
    if (error == std::errc::result_out_of_range && plain.find_first_not_of('0') != plain.find('.'))
        value = HUGE_VAL;
    return isNegative ? -value : value;
}

void SetCurrentLocale(std::string_view name)
{
    QLocale::setDefault(name.empty() ? QLocale::system() : QLocale(QString::fromStdString(std::string(name))));
}
