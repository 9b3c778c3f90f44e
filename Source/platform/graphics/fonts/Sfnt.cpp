/*
 * Finds the tables of a TrueType file and writes the file out as the hex strings and the bounding
 * box of a Type 42 font. FontDirectory::Read comes first, since the lookup and the string writer
 * work on the directory it returns. Tables are views into the caller's data, not copies. To cut a
 * long file, the string writer collects the offsets where tables and glyphs start and goes from
 * one to the furthest that still fits.
 */
#include "platform/graphics/fonts/Sfnt.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/foundation/Format.h"

namespace {

// PostScript's limit, less the zero byte that ends each string.
constexpr size_t kLongestString = 65534;

std::set<size_t> PossibleStringEnds(const FontDirectory& directory)
{
    constexpr size_t kMaxpGlyphCount = 4;
    constexpr size_t kHeadLocationFormat = 50;

    std::set<size_t> ends;
    for (const auto& [tag, table] : directory.tables)
        ends.insert(table.offsetInFile);

    const FontTable* maxp = find_table('maxp', directory);
    const FontTable* head = find_table('head', directory);
    const FontTable* loca = find_table('loca', directory);
    const FontTable* glyf = find_table('glyf', directory);
    // Without these tables, or with an unknown location format, only the starts of tables remain
    // as places to cut.
    if (!maxp || !head || !loca || !glyf || head->uint16(kHeadLocationFormat) > 1)
        return ends;

    const bool isLong = head->uint16(kHeadLocationFormat) == 1;
    for (size_t glyph = 0; glyph < maxp->uint16(kMaxpGlyphCount); ++glyph) {
        // The short format stores half the offset: 50 means byte 100, which is kept, and 51 means
        // 102, which the test for multiples of 4 leaves out.
        const size_t offset = isLong ? loca->uint32(4 * glyph) : 2 * loca->uint16(2 * glyph);
        if (offset % 4 == 0 && offset <= glyf->bytes.size())
            ends.insert(glyf->offsetInFile + offset);
    }
    return ends;
}

}  // namespace

UInt32 FontTable::unsignedAt(size_t offset, size_t size) const
{
    // Subtracts instead of adding, so that a huge offset cannot wrap round and pass.
    if (offset > bytes.size() || bytes.size() - offset < size)
        return 0;
    UInt32 value = 0;
    // The cast keeps a byte above 127 from turning negative and filling the higher bits. The bytes
    // 01 02 give 258.
    for (const char byte : bytes.substr(offset, size))
        value = value << 8 | static_cast<UInt8>(byte);
    return value;
}

std::optional<FontDirectory> FontDirectory::Read(std::string_view data)
{
    constexpr size_t kHeaderSize = 12;
    constexpr size_t kEntrySize = 16;

    const FontTable whole{data};
    // The table count is at byte 4; ten tables end at 12 + 10 * 16 = 172. Data too short for a
    // count reads as zero tables and still fails against the 12 bytes of the header.
    const size_t end = kHeaderSize + whole.uint16(4) * kEntrySize;
    if (end > data.size())
        return std::nullopt;

    FontDirectory directory{data, {}};
    for (size_t entry = kHeaderSize; entry < end; entry += kEntrySize) {
        const size_t offset = whole.uint32(entry + 8);
        const size_t length = whole.uint32(entry + 12);
        if (offset + length > data.size())
            return std::nullopt;
        directory.tables.push_back({whole.uint32(entry), {data.substr(offset, length), offset}});
    }
    return directory;
}

// The pointer leads into the directory's vector, so it lasts only as long as that stays unchanged.
const FontTable* find_table(FourCharCode tag, const FontDirectory& directory)
{
    const auto found = std::ranges::find_if(directory.tables, [&](const auto& entry) { return entry.first == tag; });
    return found == directory.tables.end() ? nullptr : &found->second;
}

std::optional<std::string> WriteSfntsStrings(const FontDirectory& directory)
{
    constexpr size_t kBytesOnALine = 30;
    constexpr char kHexDigits[] = "0123456789ABCDEF";

    const std::set<size_t> ends = PossibleStringEnds(directory);
    const std::string_view file = directory.file;
    std::string strings;
    for (size_t position = 0, written = 0; position < file.size(); ++written) {
        size_t end = file.size();
        if (end - position >= kLongestString) {
            // Steps back from the first end out of reach to the last one within it. From 0, with
            // ends at 40000, 65000 and 70000, the cut is at 65000. An end that is not past
            // `position` would make no progress, so that fails.
            const auto beyond = ends.upper_bound(position + kLongestString);
            if (beyond == ends.begin() || (end = *std::prev(beyond)) <= position)
                return std::nullopt;
        }

        strings += '<';
        for (; position < end; ++position) {
            const auto byte = static_cast<UInt8>(file[position]);
            strings += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
            // Each string boundary adds the four characters "00><", which count as two bytes
            // towards the line. PostScript ignores line breaks within a hex string.
            if ((position + 2 * written) % kBytesOnALine == kBytesOnALine - 1)
                strings += '\n';
        }
        strings += "00>";
    }
    return strings;
}

std::string WriteFontBBox(const FontTable& head)
{
    constexpr size_t kUnitsPerEm = 18;
    constexpr size_t kBoundingBox = 36;

    const auto edge = [&](size_t index) {
        // The lower bound of 1 prevents a division by zero when the units per em read as zero.
        const double ems = head.sint16(kBoundingBox + 2 * index) / std::max<double>(head.uint16(kUnitsPerEm), 1);
        // Cuts towards zero to a multiple of 1/65536: 1.9 becomes 124518/65536, about 1.89999.
        return std::trunc(ems * 65536) / 65536;
    };
    return Format("/FontBBox [%f %f %f %f] def\n", edge(0), edge(1), edge(2), edge(3));
}

std::string PlainPostScriptName(std::string_view name)
{
    constexpr size_t kLongestName = 127;
    constexpr std::string_view kDelimiters = "()<>[]{}/%";

    std::string plain(name.empty() ? "_" : name.substr(0, kLongestName));
    // Takes bytes as unsigned, so each byte of a character beyond ASCII turns into "_": "a(b"
    // gives "a_b", and a two-byte letter gives "__".
    std::ranges::replace_if(
        plain, [&](UInt8 each) { return each <= ' ' || each > '~' || kDelimiters.find(each) != kDelimiters.npos; },
        '_');
    return plain;
}
