// A whole TrueType font as a PostScript Type 42 font program.
#pragma once

#include <string>
#include <string_view>

// Appends nothing for a font that is malformed, or that has a table or a glyph too long for a PostScript string.
void convertTTFtoPS42(std::string_view fontData, std::string_view postScriptName, std::string* output);
