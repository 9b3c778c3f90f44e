// Bundles, and the plug-ins among them.
#include "platform/foundation/CFBundle.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFPlugIn.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/core/StringTable.h"
#include "platform/system/Files.h"

namespace {

struct Bundle;
// Borrowed pointers: the constructor adds a bundle and the destructor takes it out, so being
// listed keeps no bundle alive.
std::vector<const Bundle*> gBundles;

// A factory's UUID, once for each of its instances.
std::multiset<std::string> gInstances;

// Empty for NULL and for a value that is not a string, so callers need no check of their own.
std::string_view AsText(CFTypeRef value)
{
    return CFStringGetUTF8(CFCast<CFStringRef>(value));
}

struct Bundle final : CFTypeOf<CFTypeID::Bundle> {
    Bundle(std::string folder, Ref<CFDictionaryRef> infoDictionary)
        : path(std::move(folder)), info(std::move(infoDictionary))
    {
        gBundles.push_back(this);
    }

    // The code stays mapped while any factory named in Info.plist still has an instance, because
    // that instance's function table points into it. gInstances holds folded UUIDs, hence the
    // folding of each key here.
    ~Bundle() override
    {
        std::erase(gBundles, this);
        const auto hasInstances = [](const auto& factory) { return gInstances.contains(FoldCase(factory.first)); };
        if (code && std::ranges::none_of(CFDictionaryGetEntries(section("CFPlugInFactories")), hasInstances))
            dlclose(code);
    }

    // Borrowed from `info`. NULL when the key is absent or holds something other than a
    // dictionary, which callers then walk as an empty one.
    CFDictionaryRef section(std::string_view key) const
    {
        return CFCast<CFDictionaryRef>(CFDictionaryGetValue(info, key));
    }

    const std::string path;
    const Ref<CFDictionaryRef> info;
    // Unset until the first lookup. Mutable, like `code`, because callers only hold const bundles.
    mutable std::optional<StringTable> strings;
    mutable void* code = nullptr;
};

const Bundle* Of(CFBundleRef bundle)
{
    return static_cast<const Bundle*>(bundle);
}

std::string PathInContents(CFBundleRef bundle, std::string_view name)
{
    return bundle ? Of(bundle)->path + "/Contents/" + std::string(name) : "";
}

// UUIDs may be written in either case.
CFTypeRef ValueForUUID(CFDictionaryRef dictionary, std::string_view uuid)
{
    for (const auto& [key, value] : CFDictionaryGetEntries(dictionary)) {
        if (CompareIgnoringCase(key, uuid) == 0)
            return value;
    }
    return nullptr;
}

}  // namespace

CFBundleRef CFBundleCreate(std::string_view path)
{
    std::error_code error;
    // Resolves links and "..", so that two spellings of one folder compare equal below and share
    // one object. Fails for a folder that does not exist.
    const std::string folder = std::filesystem::canonical(path, error);
    if (error)
        return nullptr;
    if (const auto known = std::ranges::find(gBundles, folder, &Bundle::path); known != gBundles.end())
        return Retained(*known).leak();

    // A missing file reads as empty text, which is no property list, and so ends in NULL too.
    const auto reading =
        ReadPropertyList(ReadFile(folder + "/Contents/Info.plist").value_or(""), PropertyListMode::Strict);
    const auto info = CFCast<CFDictionaryRef>(reading.list);
    return info ? new Bundle(folder, Retained(info)) : nullptr;
}

CFBundleRef CFBundleGetBundleWithIdentifier(std::string_view identifier)
{
    const auto found = std::ranges::find(gBundles, identifier, [](const Bundle* bundle) {
        return AsText(CFDictionaryGetValue(bundle->info, "CFBundleIdentifier"));
    });
    return found == gBundles.end() ? nullptr : *found;
}

std::string CFBundleGetResourcesPath(CFBundleRef bundle)
{
    return PathInContents(bundle, "Resources");
}

std::string CFBundleGetBuiltInPlugInsPath(CFBundleRef bundle)
{
    return PathInContents(bundle, "PlugIns");
}

std::string CFBundleGetResourcePath(CFBundleRef bundle, std::string_view name)
{
    // The first hit wins, so a file in en.lproj hides one of the same name directly in Resources.
    // A NULL bundle gives empty paths, which never exist.
    for (const char* folder : {"Resources/en.lproj/", "Resources/"}) {
        std::error_code ignored;
        if (std::string path = PathInContents(bundle, folder + std::string(name));
            std::filesystem::exists(path, ignored))
            return path;
    }
    return {};
}

CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, std::string_view key)
{
    return bundle ? CFDictionaryGetValue(Of(bundle)->info, key) : nullptr;
}

std::string CFBundleGetLocalizedString(CFBundleRef bundle, std::string_view key, std::string_view fallback)
{
    if (!bundle)
        return std::string(fallback);
    auto& strings = Of(bundle)->strings;
    // A bundle without the file gets an empty table, which is kept as well, so the disk is
    // searched only once.
    if (!strings)
        strings = ParseStringTable(ReadFile(CFBundleGetResourcePath(bundle, "Localizable.strings")).value_or(""));
    const auto found = strings->find(key);
    return found == strings->end() ? std::string(fallback) : found->second;
}

bool CFBundleLoadExecutable(CFBundleRef bundle, std::string* error)
{
    if (!bundle)
        return false;
    // A reference, so that the handle lands in the bundle. After a failure it is still null, and
    // the next call tries again.
    void*& code = Of(bundle)->code;
    if (!code) {
        const std::string name(AsText(CFBundleGetValueForInfoDictionaryKey(bundle, "CFBundleExecutable")));
        // RTLD_NOW makes an unresolved symbol fail here instead of at some later call. RTLD_LOCAL
        // keeps the symbols of one bundle from serving libraries loaded later.
        code = dlopen(PathInContents(bundle, "Linux/" + name).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!code && error)
            *error = dlerror();
    }
    return code;
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, std::string_view name)
{
    return CFBundleLoadExecutable(bundle) ? dlsym(Of(bundle)->code, std::string(name).c_str()) : nullptr;
}

IUnknownVTbl** CFPlugInInstanceCreate(CFBundleRef bundle, CFUUIDRef typeID)
{
    if (!bundle)
        return nullptr;
    // Two steps lead to the code: the type's UUID gives an array of factory UUIDs, and each of
    // these gives the name of an exported function.
    const auto factories =
        CFCast<CFArrayRef>(ValueForUUID(Of(bundle)->section("CFPlugInTypes"), CFUUIDGetString(typeID)));
    for (const auto& factoryID : CFArrayGetValues(factories)) {
        const std::string_view name = AsText(ValueForUUID(Of(bundle)->section("CFPlugInFactories"), AsText(factoryID)));
        // Only a factory whose function cannot be found is passed over. The first one found
        // decides, even when it returns NULL.
        if (const auto factory =
                reinterpret_cast<CFPlugInFactoryFunction>(CFBundleGetFunctionPointerForName(bundle, name)))
            return static_cast<IUnknownVTbl**>(factory(nullptr, typeID));
    }
    return nullptr;
}

void CFPlugInAddInstanceForFactory(CFUUIDRef factoryID)
{
    gInstances.insert(FoldCase(CFUUIDGetString(factoryID)));
}

void CFPlugInRemoveInstanceForFactory(CFUUIDRef factoryID)
{
    // Takes out a single entry, where erase by key would drop them all: with three instances
    // reported, two remain. Does nothing for a UUID that is not there.
    gInstances.extract(FoldCase(CFUUIDGetString(factoryID)));
}
