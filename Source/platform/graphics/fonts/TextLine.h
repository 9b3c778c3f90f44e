// One line of text in one font: laid out, measured and drawn. All is in points, with y upwards, as on a PDF page.
#pragma once

#include "platform/foundation/Ref.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/fonts/CGFont.h"

struct TextLine {
    Ref<CGFontRef> font;
    double size = 0;
    std::vector<CGGlyph> glyphs = {};     // from left to right
    std::vector<CGPoint> positions = {};  // of each glyph, from the line's origin
    double width = 0;
    double ascent = 0;  // of the font; both are positive
    double descent = 0;
};

// Without a font, the line has no glyphs.
TextLine ATSULayOutLine(CGFontRef font, double size, std::string_view text);

// How many bytes of `text` belong on a line of that width: up to and with a line break, or else with the last blank
// that fits, or else the characters that fit; but at least one.
size_t ATSUBreakLine(CGFontRef font, double size, std::string_view text, double width);

// The rectangle that the ink of the line takes, from its origin, when turned counter-clockwise by `degrees`.
CGRect ATSUMeasureTextImage(const TextLine& line, double degrees);

// The whole line is one shape, so glyphs that overlap do not darken each other.
void ATSUDrawText(CGContextRef context, const TextLine& line, CGPoint origin, double degrees, CGColor color);
