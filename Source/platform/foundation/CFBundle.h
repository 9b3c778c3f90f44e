// Bundles: folders of the form Name.plugin/Contents/{Info.plist, Linux/<executable>, Resources/}.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/CFBase.h"

// Marks what a bundle lets others find by name; everything else in it is hidden.
#define BUNDLE_EXPORT extern "C" __attribute__((visibility("default")))

using CFBundleRef = const CFTypeOf<CFTypeID::Bundle>*;

// NULL without a readable Info.plist. One folder gives one object. Its code is loaded when first needed, and unloaded
// with the last release.
CFBundleRef CFBundleCreate(std::string_view path);
// Among the bundles that exist at this moment.
CFBundleRef CFBundleGetBundleWithIdentifier(std::string_view identifier);

std::string CFBundleGetResourcesPath(CFBundleRef bundle);
std::string CFBundleGetBuiltInPlugInsPath(CFBundleRef bundle);
// The file or folder of that name in Resources/en.lproj or else in Resources; empty when there is none.
std::string CFBundleGetResourcePath(CFBundleRef bundle, std::string_view name);

CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, std::string_view key);

// From the table "Localizable".
std::string CFBundleGetLocalizedString(CFBundleRef bundle, std::string_view key, std::string_view fallback);

bool CFBundleLoadExecutable(CFBundleRef bundle, std::string* error = nullptr);
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, std::string_view name);
