/*
 * Turns the bytes of a TrueType font into PostScript text. The tables are checked first, then
 * glyph names are read from "post", and from these come both the encoding, code to name, and the
 * CharStrings, name to glyph index. The two must agree on names, or a code shows no glyph. Every
 * step that can refuse the font runs before the output is touched, so a caller sees either a whole
 * program or no change.
 */
#include "panels/watermark/fonts/Type42.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "panels/watermark/fonts/GlyphNames.h"
#include "platform/foundation/Format.h"
#include "platform/graphics/fonts/Sfnt.h"

namespace {

// Where the fields lie in their tables.
constexpr size_t kHeadRevision = 4;
constexpr size_t kHeadMagicNumber = 12;
constexpr size_t kHeadSize = 54;
constexpr size_t kMaxpGlyphCount = 4;
constexpr size_t kPostMinimumMemory = 16;
constexpr size_t kPostMaximumMemory = 20;
constexpr size_t kPostGlyphCount = 32;
constexpr size_t kPostNameIndexes = 34;

constexpr UInt32 kMagicNumber = 0x5F0F3CF5;
// Version 2.0 as a 16.16 fixed-point number.
constexpr UInt32 kPostVersionWithNames = 0x00020000;

using Names = std::vector<std::string>;

// Each begins with its length; one that is cut short ends the list.
std::vector<std::string_view> ReadCustomNames(std::string_view bytes)
{
    std::vector<std::string_view> names;
    // A name of length n takes n + 1 bytes, so n must be less than what is left: a 3 followed by
    // only two bytes stops here. The cast keeps lengths above 127 from turning negative where char
    // is signed.
    while (!bytes.empty() && static_cast<UInt8>(bytes.front()) < bytes.size()) {
        names.push_back(bytes.substr(1, static_cast<UInt8>(bytes.front())));
        bytes.remove_prefix(names.back().size() + 1);
    }
    return names;
}

// One for each glyph, or none when the table has no names. Nothing when it is malformed.
std::optional<Names> ReadGlyphNames(const FontTable& post, size_t glyphCount)
{
    // An empty list is a valid answer, distinct from nullopt, which makes the caller give up the
    // font.
    if (post.uint32(0) != kPostVersionWithNames)
        return Names();
    const size_t customNamesOffset = kPostNameIndexes + 2 * glyphCount;
    // This must precede substr, which throws when the offset lies beyond the end. For 3 glyphs the
    // names start at 34 + 6 = 40.
    if (post.uint16(kPostGlyphCount) != glyphCount || post.bytes.size() < customNamesOffset)
        return std::nullopt;

    const auto customNames = ReadCustomNames(post.bytes.substr(customNamesOffset));
    Names names;
    for (size_t glyph = 0; glyph < glyphCount; ++glyph) {
        // Indexes from 258 on count into the font's own names: 260 is the third of them. One past
        // their end rejects the whole font.
        const size_t index = post.uint16(kPostNameIndexes + 2 * glyph);
        if (index < macGlyphEncoding.size())
            names.emplace_back(macGlyphEncoding[index]);
        else if (index - macGlyphEncoding.size() < customNames.size())
            names.push_back(PlainPostScriptName(customNames[index - macGlyphEncoding.size()]));
        else
            return std::nullopt;
    }
    return names;
}

// The standard encoding without the glyphs that the font lacks, and with as many of its others as there is room for.
Names MakeEncoding(const Names& glyphNames)
{
    constexpr size_t kFirstPrintableCode = 32;

    Names encoding(StandardEncodings.begin(), StandardEncodings.end());
    // Also protects front() below, which needs at least one name.
    if (glyphNames.empty())
        return encoding;

    // Holds views into glyphNames, whose strings must stay unchanged while the set is in use.
    const std::set<std::string_view> inFont(glyphNames.begin(), glyphNames.end());
    // Missing glyphs take the name of glyph 0. Where that is .notdef, their codes become vacant
    // and the loop below can hand them out.
    std::ranges::replace_if(
        encoding, [&](const std::string& name) { return !inFont.contains(name); }, glyphNames.front());

    for (const std::string& name : glyphNames) {
        // Takes the lowest free code from 32 up. If the font has all the glyphs of codes 32 to
        // 126, its first name outside the standard encoding lands on 127.
        const auto vacant = std::find(encoding.begin() + kFirstPrintableCode, encoding.end(), kNoGlyphName);
        if (vacant == encoding.end())
            break;
        // A name that already has a code gets no second one, which also covers names that occur
        // twice in the font.
        if (std::ranges::find(encoding, name) == encoding.end())
            *vacant = name;
    }
    return encoding;
}

std::string WriteHeader(const FontTable& head, const FontTable& post, std::string_view postScriptName)
{
    // Version 1.0 and revision 2.5 give "%!PS-TrueTypeFont-1.0000-2.5000"; a doubled percent sign
    // prints one.
    std::string text = Format("%%!PS-TrueTypeFont-%.4f-%.4f\n", head.fixed(0), head.fixed(kHeadRevision));
    if (post.uint32(kPostMaximumMemory) != 0)
        text += Format("%%%%VMUsage: %ld %ld\n", post.uint32(kPostMinimumMemory), post.uint32(kPostMaximumMemory));
    // The dictionary opened here stays open for all the definitions that follow, until the "end"
    // in the program's last line.
    return text + Format("11 dict begin\n/FontName /%@ def\n", PlainPostScriptName(postScriptName));
}

std::string WriteEncoding(const Names& encoding)
{
    std::string text = "/Encoding 256 array\n";
    for (size_t code = 0; code < encoding.size(); ++code)
        text += Format("dup %d /%@ put\n", code, encoding[code]);
    // No newline is needed: the slash of the next key, /PaintType, ends the token "def".
    return text + "readonly def";
}

std::string WriteCharStrings(const Names& glyphNames, size_t glyphCount)
{
    std::string text = Format("/CharStrings %d dict dup begin\n", glyphCount);
    // Glyph 0 is written as .notdef whatever the font calls it, since PostScript falls back on
    // that name. Another glyph maps its name to its index, as in "/A 36 def"; of two equal names
    // the later definition wins.
    for (size_t glyph = 0; glyph < glyphNames.size(); ++glyph)
        text += Format("/%@ %d def\n", glyph == 0 ? kNoGlyphName : glyphNames[glyph], glyph);
    return text + "end readonly def\n";
}

}  // namespace

void convertTTFtoPS42(std::string_view fontData, std::string_view postScriptName, std::string* output)
{
    // An unreadable directory is replaced by an empty one, so that it ends in the missing table
    // case below.
    const FontDirectory directory = FontDirectory::Read(fontData).value_or(FontDirectory());
    const FontTable* maxp = find_table('maxp', directory);
    const FontTable* head = find_table('head', directory);
    const FontTable* post = find_table('post', directory);
    const FontTable* name = find_table('name', directory);
    if (!maxp || !head || !post || !name) {
        std::fputs("DEBUG: Malformed TrueType file - missing vital table.\n", stderr);
        return;
    }
    if (head->uint32(kHeadMagicNumber) != kMagicNumber) {
        std::fputs("DEBUG: Malformed TrueType file - Bad magic number\n", stderr);
        return;
    }

    // An OpenType face with PostScript outlines has the same tables, but nothing that Type 42 could draw.
    if (head->bytes.size() < kHeadSize || name->uint16(0) != 0 || find_table('CFF ', directory))
        return;
    // This count sizes the name list and the CharStrings dictionary, and "post" must state the
    // same one.
    const size_t glyphCount = maxp->uint16(kMaxpGlyphCount);
    const auto glyphNames = ReadGlyphNames(*post, glyphCount);
    const auto strings = WriteSfntsStrings(directory);
    if (!glyphNames || !strings)
        return;

    *output += WriteHeader(*head, *post, postScriptName) + WriteEncoding(MakeEncoding(*glyphNames));
    *output += "/PaintType 0 def\n/FontMatrix [1 0 0 1 0 0] def\n" + WriteFontBBox(*head);
    *output += "/FontType 42 def\n/FontInfo 8 dict dup begin\nend readonly def\n";
    *output += "/sfnts [\n" + *strings + "] def\n" + WriteCharStrings(*glyphNames, glyphCount);
    *output += "FontName currentdict end definefont pop\n";
}
