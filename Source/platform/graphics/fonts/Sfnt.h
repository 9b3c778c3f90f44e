// Reading a TrueType font file, and carrying it in a PostScript program. No read ever leaves the font's data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

// Big-endian numbers. What lies outside the table reads as zero.
struct FontTable {
    std::string_view bytes;
    size_t offsetInFile = 0;

    UInt32 unsignedAt(size_t offset, size_t size) const;
    UInt16 uint16(size_t offset) const { return static_cast<UInt16>(unsignedAt(offset, 2)); }
    SInt16 sint16(size_t offset) const { return static_cast<SInt16>(unsignedAt(offset, 2)); }
    UInt32 uint32(size_t offset) const { return unsignedAt(offset, 4); }
    double fixed(size_t offset) const { return static_cast<SInt32>(uint32(offset)) / 65536.0; }
};

struct FontDirectory {
    // Nothing when the directory, or any table, reaches beyond the data. The data must outlive it.
    static std::optional<FontDirectory> Read(std::string_view data);

    std::string_view file;
    std::vector<std::pair<FourCharCode, FontTable>> tables;
};

// The first of that tag, or NULL.
const FontTable* find_table(FourCharCode tag, const FontDirectory& directory);

// The strings of a Type 42 font's "sfnts" array, which hold the whole file. A string may end only where a table or a
// glyph does; nothing when one of those is too long for a string.
std::optional<std::string> WriteSfntsStrings(const FontDirectory& directory);

// Its "/FontBBox" line, from the "head" table.
std::string WriteFontBBox(const FontTable& head);

// `name` with "_" for every character that could end a PostScript name, and at most as long as one may be.
std::string PlainPostScriptName(std::string_view name);
