// Texts from the bundle's string table.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFBundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Ref.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/Windows.h"

// "STRING NOT FOUND" for a key that the table lacks, or an empty one.
std::string Localized(CFBundleRef bundle, std::string_view key);

// The key's text, used as a format.
template <class... Arguments>
std::string LocalizedFormat(CFBundleRef bundle, std::string_view key, const Arguments&... arguments)
{
    return Format(Localized(bundle, key), arguments...);
}

template <class... Arguments>
void SetLocalizedControlTitle(CFBundleRef bundle, std::string_view key, ControlRef control,
                              const Arguments&... arguments)
{
    if (bundle)
        SetControlText(control, LocalizedFormat(bundle, key, arguments...));
}

template <class... Arguments>
void SetLocalizedStaticText(CFBundleRef bundle, std::string_view key, ControlRef control, const Arguments&... arguments)
{
    SetLocalizedControlTitle(bundle, key, control, arguments...);
}

template <class... Arguments>
void SetLocalizedWindowTitle(CFBundleRef bundle, std::string_view key, WindowRef window, const Arguments&... arguments)
{
    if (bundle)
        SetWindowTitle(window, LocalizedFormat(bundle, key, arguments...));
}

template <class... Arguments>
void SetLocalizedMenuTitle(CFBundleRef bundle, std::string_view key, MenuRef menu, MenuItemIndex item,
                           const Arguments&... arguments)
{
    if (bundle)
        SetMenuItemText(menu, item, LocalizedFormat(bundle, key, arguments...));
}

// 1250 with 2 decimals is "12.50" in English and "12,50" in German.
Ref<CFStringRef> CreateLocalizedCFStringFromNumberWithDecimals(SInt32 value, UInt32 decimals);

// A caution alert with one button, and the texts of two keys.
void ShowLocalizedCaution(CFBundleRef bundle, std::string_view headerKey, std::string_view messageKey);
