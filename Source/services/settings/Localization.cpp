/*
 * Looks up texts in a bundle's string table, formats numbers for the locale and shows an alert
 * with such texts.
 */
#include "services/settings/Localization.h"

#include <cmath>

#include "platform/foundation/Locale.h"
#include "platform/toolbox/Alerts.h"

std::string Localized(CFBundleRef bundle, std::string_view key)
{
    return CFBundleGetLocalizedString(bundle, key, "STRING NOT FOUND");
}

Ref<CFStringRef> CreateLocalizedCFStringFromNumberWithDecimals(SInt32 value, UInt32 decimals)
{
    // The power of 10.0 is a double, so the fraction survives the division: 5 with 1 decimal gives
    // 0.5, not 0.
    return Adopt(CFStringCreate(LocaleFormatNumber(value / std::pow(10.0, decimals), decimals)));
}

void ShowLocalizedCaution(CFBundleRef bundle, std::string_view headerKey, std::string_view messageKey)
{
    CFUserNotificationDisplayNotice(AlertLevel::Caution, Localized(bundle, headerKey), Localized(bundle, messageKey));
}
