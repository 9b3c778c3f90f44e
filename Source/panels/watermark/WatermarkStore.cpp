/*
 * Keeps watermark records, the ordered list of their names and font programs side by side in one
 * property list. Reading calls take a fresh view of the store and turn its entries into records,
 * names or bytes, holding stored numbers to their ranges. Changing calls mostly compare with such
 * a view, gather the changed keys and pass them on in one write. As the kinds share one set of
 * keys, the type of a value tells them apart: a dictionary is a watermark, data is a font program.
 */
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
// The names of the menu, each by itself; a watermark under its name and a font program under its key, each whole.
constexpr StoredKey kListKey{"WatermarkListEntries", MergeUnit::List};
constexpr StoredKey kRecords{"", MergeUnit::Whole};
constexpr StoredKey kFontPrograms{"", MergeUnit::Whole};
constexpr char kGlyphsKey[] = "glyphs";
constexpr char kGlyphCountKey[] = "glyphCount";

// Calls `visit` with the key and the field of everything that is stored but the glyphs, and with what limits it.
template <class Record, class Visitor>
void VisitFields(Record& record, Visitor visit)
{
    // Far beyond what the editor allows; they only keep a damaged file from asking for absurd drawings.
    constexpr Range kPlausible{-100000, 100000};
    constexpr Range kSize{0, 10000};

    // Saving and loading both walk this list, so a field added here is stored and read back under
    // the same key. A renamed key makes existing files read as empty or zero there.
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
        // The keys come out as "wellColorRed", "fontColorAlpha" and so on. Each is a temporary
        // string, so a visitor must not hold on to the view it gets.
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
        // A NaN fails the comparison with itself and becomes 0, since it cannot be clamped or
        // turned into an integer. A density of 250 reads as 100, and a missing one as 0.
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
    // The limits are ignored here: a record is stored as it stands and is held to them when it is
    // loaded.
    VisitFields(record, [&](std::string_view key, const auto& field, auto) { stored.set(key, field); });
    // A record without glyphs gets neither key, which ReadGlyphs takes as a count of zero.
    if (!record.glyphs.empty()) {
        stored.set(kGlyphCountKey, static_cast<SInt32>(record.glyphs.size()));
        stored.set(kGlyphsKey, CreateData(record.glyphs.data(), record.glyphs.size() * sizeof(CGGlyph)));
    }
    return stored;
}

std::vector<CGGlyph> ReadGlyphs(DictionaryView stored)
{
    const auto bytes = CFDataGetBytes(stored.data(kGlyphsKey));
    // The stored count is trusted only as far as there are bytes for it. With glyphs of two bytes,
    // 7 bytes hold 3, so a count of 5 gives 3 glyphs and a negative one gives none.
    const Range present{0, static_cast<SInt32>(bytes.size() / sizeof(CGGlyph))};
    std::vector<CGGlyph> glyphs(present.clamp(stored.integer(kGlyphCountKey).value_or(0)));
    if (!glyphs.empty())
        std::memcpy(glyphs.data(), bytes.data(), glyphs.size() * sizeof(CGGlyph));
    return glyphs;
}

// The store as this dialog knows it; empty when it is missing or broken.
Dictionary ReadStore()
{
    return Dictionary(CopyXMLData(kStoreFile));
}

// The names of the records that the store holds, for a store that has lost its list. A list that has become a
// dictionary is no record.
std::vector<std::string> RecordNames(DictionaryView store)
{
    std::vector<std::string> names;
    for (const auto& [key, value] : CFDictionaryGetEntries(store.get())) {
        // Font programs are data and drop out here.
        if (CFCast<CFDictionaryRef>(value) && key != kListKey.name)
            names.push_back(key);
    }
    return names;
}

// The listed names, or those of the records when the list is missing or is no list.
std::vector<std::string> ListedNames(DictionaryView store)
{
    CFArrayRef names = store.array(kListKey);
    return names ? StringsInArray(names) : RecordNames(store);
}

// A change of one key, from what the store holds there now.
StoredChange ChangeOf(DictionaryView store, const StoredKey& key, Ref<CFTypeRef> after, std::string_view member = {})
{
    StoredValue value(key, member);
    value.take(store);
    return value.change(std::move(after));
}

// A null `after` takes the record out of the store, as removing and renaming do.
StoredChange RecordChange(DictionaryView store, std::string_view name, Ref<CFTypeRef> after)
{
    return ChangeOf(store, kRecords, std::move(after), name);
}

StoredChange ListChange(DictionaryView store, std::span<const std::string> names)
{
    return ChangeOf(store, kListKey, CreateArrayOfStrings(names));
}

// Only what changed is laid over what the disk holds, as another dialog may have changed other watermarks meanwhile.
// The error is the system's number for it.
int WriteStore(std::span<const StoredChange> changes)
{
    const auto url = CopyPreferenceFileURL(kStoreFile);
    // Without a place for the file the callers still need an error other than 0, as 0 means
    // success to them.
    if (!url)
        return ENOENT;
    return ChangeStoredFile(CFURLGetFileSystemPath(url), changes).value();
}

// Only the calls that go through here leave a message; saving the list alone or a font program
// fails with just the answer false.
bool WriteStoreReporting(std::span<const StoredChange> changes)
{
    const int error = WriteStore(changes);
    if (error)
        std::fprintf(stderr, "saveWatermarkData: Error %d writing data to file\n", error);
    return !error;
}

}  // namespace

bool saveWatermarkData(const _WatermarkData& record)
{
    const StoredChange change = RecordChange(ReadStore(), record.name(), RecordDictionary(record).ref());
    return WriteStoreReporting({&change, 1});
}

std::optional<_WatermarkData> loadWatermarkData(std::string_view name)
{
    const Dictionary store = ReadStore();
    const DictionaryView stored = store.dictionary(name);
    // An empty dictionary counts as no watermark, not as one whose fields are all zero.
    if (CFDictionaryGetEntries(stored.get()).empty())
        return std::nullopt;

    _WatermarkData record;
    VisitFields(record, FieldReader{stored});
    record.glyphs = ReadGlyphs(stored);
    return record;
}

bool removeWatermarkData(std::string_view name)
{
    const auto file = CopyXMLData(kStoreFile);
    // With nothing to remove from, the removal counts as done, and no file is made for it.
    if (!file)
        return true;

    const Dictionary store(file);
    std::vector<StoredChange> changes;
    // Only a dictionary is taken out, so a font program under this key stays.
    if (store.dictionary(name))
        changes.push_back(RecordChange(store, name, nullptr));
    // In a store without a list these names come from the records, this one included, so the
    // removal also writes a list of the remaining ones.
    auto names = ListedNames(store);
    if (const auto listed = std::ranges::find(names, name); listed != names.end()) {
        names.erase(listed);
        changes.push_back(ListChange(store, names));
    }
    return WriteStoreReporting(changes);
}

bool saveWatermarkList(std::span<const std::string> names)
{
    const StoredChange change = ListChange(ReadStore(), names);
    return WriteStore({&change, 1}) == 0;
}

bool saveDefaultWatermarks(std::span<const _WatermarkData> records)
{
    std::vector<std::string> names;
    std::vector<StoredChange> changes;
    for (const _WatermarkData& record : records) {
        names.push_back(record.name());
        // No view of the store goes into these changes, unlike those of the other calls, so they
        // do not depend on an earlier read.
        changes.push_back(ChangeOf(kRecords, RecordDictionary(record).ref(), Intent::Tidy, record.name()));
    }
    changes.push_back(ChangeOf(kListKey, CreateArrayOfStrings(names), Intent::Tidy));
    return WriteStoreReporting(changes);
}

std::optional<std::vector<std::string>> loadWatermarkList()
{
    const Dictionary store = ReadStore();
    const auto names = ListedNames(store);
    // A stored list that is empty comes back as an empty vector. That lets a caller tell a store
    // whose watermarks were all removed from a new one, which gives nothing.
    return names.empty() && !store.value(kListKey) ? std::nullopt : std::optional(names);
}

bool addWatermark(const _WatermarkData& record, std::string_view formerName)
{
    const Dictionary store = ReadStore();
    auto names = ListedNames(store);
    std::vector<StoredChange> changes;
    if (formerName != record.name()) {
        // The new name may already be listed elsewhere. Renaming A to C in A, B, C first drops C
        // and then puts it in A's place, which gives C, B. Without a former name, a listed one
        // moves to the end.
        std::erase(names, record.name());
        if (store.dictionary(formerName))
            changes.push_back(RecordChange(store, formerName, nullptr));
    }
    if (const auto former = std::ranges::find(names, formerName); former != names.end())
        *former = record.name();
    else
        names.push_back(record.name());

    // The list, the record and the removal of the former record go into one write, so they are not
    // saved by separate calls that could fail singly.
    changes.push_back(ListChange(store, names));
    changes.push_back(RecordChange(store, record.name(), RecordDictionary(record).ref()));
    return WriteStoreReporting(changes);
}

bool storeFontData(std::string_view key, std::string_view program)
{
    const auto file = CopyXMLData(kStoreFile);
    const DictionaryView store(file);
    // Anything under the key that is not data, such as a watermark or the list, is kept and the
    // call fails. An earlier font program is replaced.
    if (!file || (store.value(key) && !store.data(key)))
        return false;

    const StoredChange change = ChangeOf(store, kFontPrograms, CreateData(program.data(), program.size()), key);
    return WriteStore({&change, 1}) == 0;
}

std::optional<std::string> loadFontData(std::string_view key)
{
    const Dictionary store = ReadStore();
    CFDataRef program = store.data(key);
    const auto bytes = CFDataGetBytes(program);
    // Being there is what counts, not the length: an empty program gives an empty string. The
    // bytes are copied because the store goes away on return.
    return program ? std::optional(std::string(bytes.begin(), bytes.end())) : std::nullopt;
}

std::string SubsetFontName(std::string_view postScriptName)
{
    // "ArialMT" is kept under "OV-ArialMT-OV".
    return Format("OV-%@-OV", postScriptName);
}

bool IsPossibleWatermarkName(std::string_view name)
{
    // The whole pattern is reserved, whether or not such a font is stored; even "OV-OV" matches,
    // as both tests may share its hyphen. The name of an existing watermark is not refused here.
    const bool isSubsetName = name.starts_with("OV-") && name.ends_with("-OV");
    return !name.empty() && name != kListKey.name && !isSubsetName && !loadFontData(name);
}
