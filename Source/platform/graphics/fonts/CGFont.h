// The machine's font faces. Glyph IDs are the face's own, in layout, drawing and subsets alike.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/CFBase.h"

using CGFontRef = const CFTypeOf<CFTypeID::Font>*;
using CGGlyph = UInt16;

struct FontNames {
    std::string postScriptName;
    std::string fullName;
};

// Every TrueType and OpenType face, once.
std::vector<FontNames> ListInstalledFonts();

// NULL when the machine has no such face, nor one that stands in for it metric for metric.
CGFontRef CGFontCreateWithPostScriptName(std::string_view name);
CGFontRef CGFontCreateDefault(bool bold = false);

// The face's real name, which for a stand-in is not the one asked for.
std::string CGFontGetPostScriptName(CGFontRef font);
// The face as a font file of its own, also when it is one of a collection.
std::string CGFontGetData(CGFontRef font);

// A font program that defines `name` with only these glyphs: Type 42 for a TrueType face, else Type 1. Character code i
// shows `encoding[i]`.
std::optional<std::string> CGFontCreatePostScriptSubset(CGFontRef font, std::string_view name,
                                                        std::span<const CGGlyph> glyphs,
                                                        std::span<const CGGlyph> encoding);
