/*
 * Small independent helpers for an extension, which compare the system version, open help and load
 * plug-in code.
 */
#include "services/System.h"

#include "platform/system/Machine.h"
#include "platform/toolbox/Help.h"
#include "services/ticket/Values.h"

bool RunningOn104OrLater()
{
    return GetSystemVersion() >= SystemVersion{10, 4};
}

bool RunningOn105OrLater()
{
    return GetSystemVersion() >= SystemVersion{10, 5};
}

OSStatus DisplayHelp(CFBundleRef bundle, std::string_view page, std::string_view anchor)
{
    const auto book = AsString(CFBundleGetValueForInfoDictionaryKey(bundle, "CFBundleHelpBookName"));
    // Without a book name in the bundle's information, the help viewer is not called.
    if (!book)
        return paramErr;
    // The anchor is looked up across the book only when no page is given; with neither, AHGotoPage
    // gets both empty.
    return page.empty() && !anchor.empty() ? AHLookupAnchor(*book, anchor) : AHGotoPage(*book, page, anchor);
}

Ref<CFBundleRef> LoadPrivateBundle(CFBundleRef bundle, std::string_view name)
{
    if (!bundle)
        return nullptr;
    auto plugIn = Adopt(CFBundleCreate(CFBundleGetBuiltInPlugInsPath(bundle) + '/' + std::string(name)));
    return CFBundleLoadExecutable(plugIn) ? plugIn : nullptr;
}
