/*
 * Shapes UTF-8 text with HarfBuzz into glyphs and positions, and turns such a line into a single
 * Qt path. Measuring and drawing both use that path, so the rectangle matches the ink. Line
 * breaking lays out longer and longer starts of the text until one is too wide.
 */
#include "platform/graphics/fonts/TextLine.h"

#include <QPainter>

#include "platform/foundation/Text.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/fonts/Face.h"

namespace {

QPainterPath Outline(const TextLine& line, double degrees)
{
    QPainterPath path;
    // With the odd-even rule, places where glyphs overlap would become holes.
    path.setFillRule(Qt::WindingFill);
    for (size_t index = 0; index < line.glyphs.size(); ++index) {
        const Face& face = Face::Of(line.font);
        const double scale = line.size / face.unitsPerEm();
        const auto [x, y] = line.positions[index];
        // Qt applies the last call first: the glyph is scaled to points, moved to its place, then
        // turned about the line's origin.
        path.addPath(
            QTransform().rotate(degrees).translate(x, y).scale(scale, scale).map(face.outline(line.glyphs[index])));
    }
    return path;
}

}  // namespace

TextLine ATSULayOutLine(CGFontRef font, double size, std::string_view text)
{
    TextLine line{Retained(font), size};
    if (!font)
        return line;

    const Face& face = Face::Of(font);
    // A new HarfBuzz font reports in font units, so this one factor turns all its measures into
    // points.
    const double scale = size / face.unitsPerEm();
    hb_font_extents_t extents;
    hb_font_get_h_extents(face.font.get(), &extents);
    line.ascent = extents.ascender * scale;
    line.descent = -extents.descender * scale;

    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face.font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned index = 0; index < count; ++index) {
        line.glyphs.push_back(static_cast<CGGlyph>(glyphs[index].codepoint));
        // The offset shifts this glyph alone; the advance moves all that follow.
        line.positions.push_back({line.width + positions[index].x_offset * scale, positions[index].y_offset * scale});
        line.width += positions[index].x_advance * scale;
    }
    return line;
}

size_t ATSUBreakLine(CGFontRef font, double size, std::string_view text, double width)
{
    size_t afterBlank = 0;
    size_t length = 0;
    while (length < text.size()) {
        // At least one byte, so that the loop always moves on.
        const size_t next = length + std::max<size_t>(FirstCharacters(text.substr(length), 1).size(), 1);
        if (text[length] == '\n')
            return next;
        if (text[length] == ' ')
            afterBlank = next;
        else if (length > 0 && ATSULayOutLine(font, size, text.substr(0, next)).width > width)
            return afterBlank ? afterBlank : length;
        length = next;
    }
    return length;
}

CGRect ATSUMeasureTextImage(const TextLine& line, double degrees)
{
    const QRectF ink = Outline(line, degrees).boundingRect();
    return {ink.x(), ink.y(), ink.width(), ink.height()};
}

void ATSUDrawText(CGContextRef context, const TextLine& line, CGPoint origin, double degrees, CGColor color)
{
    if (context)
        context->painter.fillPath(Outline(line, degrees).translated(origin.x, origin.y), ToQColor(color));
}
