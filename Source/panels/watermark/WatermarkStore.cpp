#include "panels/watermark/WatermarkStore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/system/Files.h"
#include "services/Conventions.h"
#include "services/Preferences.h"

namespace {

constexpr char kStoreFile[] = "com.orvel.printing.watermarks.plist";
constexpr char kListKey[] = "WatermarkListEntries";
constexpr char kGlyphsKey[] = "glyphs";
constexpr char kGlyphCountKey[] = "glyphCount";

// Calls `visit` with the key and the field of everything that is stored but the glyphs, and with what limits it.
template <class Record, class Visitor>
void VisitFields(Record& record, Visitor visit)
{
    // Far beyond what the editor allows; they only keep a damaged file from asking for absurd drawings.
    constexpr Range kPlausible{-100000, 100000};
    constexpr Range kSize{0, 10000};

    visit("textString", record.textString, kLongestWatermarkString);
    visit("filename", record.filename, kLongestWatermarkString);
    visit("filePath", record.filePath, kLongestWatermarkPath);
    visit("fontName", record.fontName, kLongestWatermarkString);
    visit("xOffset", record.xOffset, kPlausible);
    visit("yOffset", record.yOffset, kPlausible);
    visit("xPos", record.xPos, kPlausible);
    visit("yPos", record.yPos, kPlausible);
    visit("angle", record.angle, kPlausible);
    visit("density", record.density, Range{0, 100});
    visit("scale", record.scale, kSize);
    visit("units", record.units, Range{kWatermarkInches, kWatermarkMillimeters});
    visit("fontSize", record.fontSize, kSize);
    for (const auto& [name, color] :
         {std::pair("wellColor", &record.wellColor), std::pair("fontColor", &record.fontColor)}) {
        visit(name + std::string("Red"), color->red, Range{0, 1});
        visit(name + std::string("Green"), color->green, Range{0, 1});
        visit(name + std::string("Blue"), color->blue, Range{0, 1});
        visit(name + std::string("Alpha"), color->alpha, Range{0, 1});
    }
}

struct FieldReader {
    DictionaryView stored;

    void operator()(std::string_view key, std::string& text, size_t longest) const
    {
        text = FirstBytes(stored.string(key).value_or(""), longest);
    }

    template <class Number>
    void operator()(std::string_view key, Number& number, Range range) const
    {
        const double value = stored.real(key).value_or(0);
        number = value == value ? static_cast<Number>(std::clamp<double>(value, range.minimum, range.maximum)) : 0;
    }
};

Ref<CFDataRef> CreateData(const void* bytes, size_t size)
{
    return Adopt(CFDataCreate({static_cast<const UInt8*>(bytes), size}));
}

Dictionary RecordDictionary(const _WatermarkData& record)
{
    Dictionary stored;
    VisitFields(record, [&](std::string_view key, const auto& field, auto) { stored.set(key, field); });
    if (!record.glyphs.empty()) {
        stored.set(kGlyphCountKey, static_cast<SInt32>(record.glyphs.size()));
        stored.set(kGlyphsKey, CreateData(record.glyphs.data(), record.glyphs.size() * sizeof(CGGlyph)));
    }
    return stored;
}

std::vector<CGGlyph> ReadGlyphs(DictionaryView stored)
{
    const auto bytes = CFDataGetBytes(stored.data(kGlyphsKey));
    const Range present{0, static_cast<SInt32>(bytes.size() / sizeof(CGGlyph))};
    std::vector<CGGlyph> glyphs(present.clamp(stored.integer(kGlyphCountKey).value_or(0)));
    if (!glyphs.empty())
        std::memcpy(glyphs.data(), bytes.data(), glyphs.size() * sizeof(CGGlyph));
    return glyphs;
}

// The error is the system's number for it.
int WriteStore(const Dictionary& store)
{
    const auto url = CopyPreferenceFileURL(kStoreFile);
    const std::string xml = CFPropertyListCreateXMLData(store.get());
    if (!url || xml.empty())
        return ENOENT;
    return ReplaceStoredFile(CFURLGetFileSystemPath(url), xml).value();
}

bool WriteStoreWithRecord(Dictionary& store, const _WatermarkData& record)
{
    store.set(record.name(), RecordDictionary(record));
    const int error = WriteStore(store);
    if (error)
        std::fprintf(stderr, "saveWatermarkData: Error %d writing data to file\n", error);
    return !error;
}

}  // namespace

void saveWatermarkData(const _WatermarkData& record)
{
    Dictionary store(CopyXMLData(kStoreFile));
    WriteStoreWithRecord(store, record);
}

std::optional<_WatermarkData> loadWatermarkData(std::string_view name)
{
    const Dictionary store(CopyXMLData(kStoreFile));
    const DictionaryView stored = store.dictionary(name);
    if (CFDictionaryGetEntries(stored.get()).empty())
        return std::nullopt;

    _WatermarkData record;
    VisitFields(record, FieldReader{stored});
    record.glyphs = ReadGlyphs(stored);
    return record;
}

void removeWatermarkData(std::string_view name)
{
    const auto file = CopyXMLData(kStoreFile);
    if (!file)
        return;

    Dictionary store(file);
    if (store.dictionary(name))
        store.remove(name);
    auto names = StringsInArray(store.array(kListKey));
    if (const auto listed = std::ranges::find(names, name); listed != names.end()) {
        names.erase(listed);
        store.set(kListKey, CreateArrayOfStrings(names));
    }
    WriteStore(store);
}

void saveWatermarkList(std::span<const std::string> names)
{
    Dictionary store(CopyXMLData(kStoreFile));
    store.set(kListKey, CreateArrayOfStrings(names));
    WriteStore(store);
}

std::optional<std::vector<std::string>> loadWatermarkList()
{
    const Dictionary store(CopyXMLData(kStoreFile));
    CFArrayRef names = store.array(kListKey);
    return names ? std::optional(StringsInArray(names)) : std::nullopt;
}

bool addWatermark(const _WatermarkData& record, std::string_view formerName)
{
    Dictionary store(CopyXMLData(kStoreFile));
    auto names = StringsInArray(store.array(kListKey));
    if (formerName != record.name()) {
        std::erase(names, record.name());
        if (store.dictionary(formerName))
            store.remove(formerName);
    }
    if (const auto former = std::ranges::find(names, formerName); former != names.end())
        *former = record.name();
    else
        names.push_back(record.name());

    store.set(kListKey, CreateArrayOfStrings(names));
    return WriteStoreWithRecord(store, record);
}

bool storeFontData(std::string_view key, std::string_view program)
{
    const auto file = CopyXMLData(kStoreFile);
    Dictionary store(file);
    if (!file || (store.value(key) && !store.data(key)))
        return false;

    const auto data = CreateData(program.data(), program.size());
    if (CFEqual(store.value(key), data))
        return true;
    store.set(key, data);
    return WriteStore(store) == 0;
}

std::optional<std::string> loadFontData(std::string_view key)
{
    const Dictionary store(CopyXMLData(kStoreFile));
    CFDataRef program = store.data(key);
    const auto bytes = CFDataGetBytes(program);
    return program ? std::optional(std::string(bytes.begin(), bytes.end())) : std::nullopt;
}

std::string SubsetFontName(std::string_view postScriptName)
{
    return Format("OV-%@-OV", postScriptName);
}

bool IsPossibleWatermarkName(std::string_view name)
{
    const bool isSubsetName = name.starts_with("OV-") && name.ends_with("-OV");
    return !name.empty() && name != kListKey && !isSubsetName && !loadFontData(name);
}
