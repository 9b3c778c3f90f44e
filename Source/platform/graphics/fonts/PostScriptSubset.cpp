// CGFontCreatePostScriptSubset. In both formats glyph 36 is named /g36.
#include <hb-subset.h>

#include <set>

#include "platform/foundation/Format.h"
#include "platform/graphics/fonts/Face.h"
#include "platform/graphics/fonts/Sfnt.h"

namespace {

// The set is sorted and free of duplicates, so glyphs are written in ascending order with 0 first.
// The face and the encoding are only referred to, so a Subset must not outlive the call that made
// it.
struct Subset {
    const Face& face;
    std::string name;
    std::set<CGGlyph> glyphs;  // with glyph 0, and only those that the face has
    std::span<const CGGlyph> encoding;
};

std::string GlyphName(CGGlyph glyph)
{
    return glyph == 0 ? "/.notdef" : Format("/g%d", glyph);
}

// Leaves its dictionary open for the format's own entries; EndFont closes it. Twelve places hold
// the eight entries that either format makes, and the FID that definefont adds.
std::string BeginFont(const Subset& subset, int fontType)
{
    std::string program =
        Format("12 dict begin\n/FontName /%@ def\n/FontType %d def\n/PaintType 0 def\n", subset.name, fontType);
    // Every code starts as /.notdef, so only codes that show a glyph need a line of their own.
    program += "/Encoding 256 array\n0 1 255 {1 index exch /.notdef put} for\n";
    for (size_t code = 0; code < std::min<size_t>(subset.encoding.size(), 256); ++code) {
        // A code whose glyph is not in the subset stays /.notdef, because CharStrings would have
        // no entry for its name. With glyphs {0, 36}, the encoding {36, 40} writes "dup 0 /g36
        // put" and nothing for code 1.
        if (subset.glyphs.contains(subset.encoding[code]))
            program += Format("dup %d %@ put\n", code, GlyphName(subset.encoding[code]));
    }
    return program + "readonly def\n";
}

// `describe` gives the value behind a glyph's name: an index into the embedded font for Type 42,
// an enciphered outline for Type 1.
template <class Describe>
std::string EndFont(const Subset& subset, Describe describe)
{
    std::string program = Format("/CharStrings %d dict dup begin\n", subset.glyphs.size());
    for (const CGGlyph glyph : subset.glyphs)
        program += Format("%@ %@ def\n", GlyphName(glyph), describe(glyph));
    return program + "end readonly def\nFontName currentdict end definefont pop\n";
}

// Nothing when HarfBuzz cannot make the subset or when its data cannot be cut into strings; the
// caller then writes Type 1.
std::optional<std::string> WriteType42(const Subset& subset)
{
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (!input)
        return std::nullopt;
    for (const CGGlyph glyph : subset.glyphs)
        hb_set_add(hb_subset_input_glyph_set(input.get()), glyph);

    // An interpreter reads these tables and no others.
    hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    // The set lists what to drop, so the nine tables to keep go into an emptied set, which is then
    // inverted.
    hb_set_clear(dropped);
    for (const hb_tag_t tag : {'head', 'hhea', 'hmtx', 'maxp', 'loca', 'glyf', 'cvt ', 'fpgm', 'prep'})
        hb_set_add(dropped, tag);
    hb_set_invert(dropped);

    const Owned<hb_subset_plan_t, hb_subset_plan_destroy> plan(
        hb_subset_plan_create_or_fail(subset.face.face.get(), input.get()));
    const Owned<hb_face_t, hb_face_destroy> small(plan ? hb_subset_plan_execute_or_fail(plan.get()) : nullptr);
    const std::string data = small ? FaceData(small.get()) : "";
    // The directory and `head` are views into `data`, which must stay alive and unchanged until
    // the program is put together.
    const auto directory = FontDirectory::Read(data);
    const FontTable* head = directory ? find_table('head', *directory) : nullptr;
    const auto strings = head ? WriteSfntsStrings(*directory) : std::nullopt;
    if (!strings)
        return std::nullopt;

    // The subset numbers its glyphs anew while their names keep the face's numbers. For the simple
    // glyphs {0, 36, 40}, /g40 maps to 2. The map belongs to the plan, so the plan must still be
    // alive here.
    const hb_map_t* newGlyphs = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    return "%!PS-TrueTypeFont-1.0-1.0\n" + BeginFont(subset, 42) + "/FontMatrix [1 0 0 1 0 0] def\n" +
           WriteFontBBox(*head) + "/sfnts [\n" + *strings + "] def\n" +
           EndFont(subset, [&](CGGlyph glyph) { return hb_map_get(newGlyphs, glyph); });
}

// A glyph's outline in the operators of Type 1, which take whole steps from the last point.
class CharString {
public:
    CharString(const QPainterPath& outline, int advance)
    {
        // A side bearing of 0 puts the current point at the origin, where `pen` starts too.
        write({0, advance}, kSideBearingAndWidth);
        for (int index = 0; index < outline.elementCount(); ++index) {
            const QPainterPath::Element element = outline.elementAt(index);
            // Type 1's closepath leaves the current point where it was, so the next step still
            // counts from the last point, as `pen` does.
            if (element.isMoveTo() && index > 0)
                write({}, kClosePath);
            stepTo(element);
            // Qt stores a curve as three elements, two control points and the end, and the
            // operator takes their three steps in that order.
            if (element.isCurveTo()) {
                stepTo(outline.elementAt(++index));
                stepTo(outline.elementAt(++index));
            }
            write({}, element.isCurveTo() ? kCurveTo : element.isMoveTo() ? kMoveTo : kLineTo);
        }
        if (outline.elementCount() > 0)
            write({}, kClosePath);
        write({}, kEndCharacter);
    }

    // With the cipher that the format prescribes.
    std::string asHexString() const
    {
        std::string hex = "<";
        UInt16 key = 4330;
        for (size_t index = 0; index < bytes.size(); ++index) {
            // The key depends on every cipher byte before it, so the order matters. The four zero
            // bytes come out as 10 BF and two more: 4330 >> 8 is 16, and the next key, 48945, has
            // the high byte 191.
            const UInt8 cipher = bytes[index] ^ key >> 8;
            key = static_cast<UInt16>((cipher + key) * 52845u + 22719u);
            hex += Format(index % 32 == 31 ? "%02X\n" : "%02X", cipher);
        }
        return hex + '>';
    }

private:
    // Operators stay below 32, where the one-byte numbers begin. Those without a value follow on:
    // kClosePath is 9 and kEndCharacter 14.
    enum Operator : UInt8 {
        kLineTo = 5,
        kCurveTo = 8,
        kClosePath,
        kSideBearingAndWidth = 13,
        kEndCharacter,
        kMoveTo = 21
    };

    void stepTo(QPointF point)
    {
        // Rounds the points, not the steps, so errors do not add up. For x at 0.4, 0.8 and 1.2 the
        // steps are 0, 1 and 0; rounded steps of 0.4 would never move.
        const QPoint step = point.toPoint() - std::exchange(pen, point.toPoint());
        number(step.x());
        number(step.y());
    }

    void write(std::initializer_list<int> numbers, Operator operation)
    {
        for (const int each : numbers)
            number(each);
        bytes.push_back(operation);
    }

    // Small numbers take one byte; the others are marked and take four.
    void number(int value)
    {
        // -107 to 107 become 32 to 246. Others follow the mark 255, high byte first: 500 is FF 00
        // 00 01 F4.
        if (std::abs(value) <= 107)
            return bytes.push_back(static_cast<UInt8>(value + 139));
        bytes.push_back(255);
        for (const int shift : {24, 16, 8, 0})
            bytes.push_back(static_cast<UInt8>(value >> shift));
    }

    std::vector<UInt8> bytes = {0, 0, 0, 0};  // the cipher's run-up
    QPoint pen;
};

// Works from outlines alone, so it serves any face. Private sets no lenIV, so an interpreter skips
// the default four bytes, which are the run-up in CharString.
std::string WriteType1(const Subset& subset)
{
    const double scale = 1 / subset.face.unitsPerEm();
    return "%!PS-AdobeFont-1.0: " + subset.name + '\n' + BeginFont(subset, 1) +
           Format("/FontMatrix [%.9f 0 0 %.9f 0 0] def\n/FontBBox [0 0 0 0] def\n", scale, scale) +
           "/Private 3 dict dup begin /BlueValues [] def /MinFeature {16 16} def /password 5839 def end def\n" +
           EndFont(subset, [&](CGGlyph glyph) {
               const int advance = hb_font_get_glyph_h_advance(subset.face.font.get(), glyph);
               return CharString(subset.face.outline(glyph), advance).asHexString();
           });
}

bool HasTrueTypeOutlines(const Face& face)
{
    // HarfBuzz gives an empty blob for a table that the face lacks, so the length is the test.
    const Owned<hb_blob_t, hb_blob_destroy> table(hb_face_reference_table(face.face.get(), 'glyf'));
    return hb_blob_get_length(table.get()) > 0;
}

}  // namespace

std::optional<std::string> CGFontCreatePostScriptSubset(CGFontRef font, std::string_view name,
                                                        std::span<const CGGlyph> glyphs,
                                                        std::span<const CGGlyph> encoding)
{
    if (!font)
        return std::nullopt;

    // Glyph 0 is there from the start, so even an empty `glyphs` makes a font with its /.notdef.
    Subset subset{Face::Of(font), PlainPostScriptName(name), {0}, encoding};
    for (const CGGlyph glyph : glyphs) {
        if (glyph < hb_face_get_glyph_count(subset.face.face.get()))
            subset.glyphs.insert(glyph);
    }
    // A TrueType face that cannot become Type 42 falls back to its outlines. Only a null font
    // gives nothing.
    auto program = HasTrueTypeOutlines(subset.face) ? WriteType42(subset) : std::nullopt;
    return program ? program : WriteType1(subset);
}
