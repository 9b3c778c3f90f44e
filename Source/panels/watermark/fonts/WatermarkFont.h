// Gives the print path the font of a text watermark.
#pragma once

#include <optional>

#include "panels/watermark/Watermark.h"

// Stores a font program for the record: from 10.4 on a subset of its glyphs, whose name is the answer; before, the
// whole font under its own name. Nothing is stored for a picture, or for a font that is missing or cannot be converted.
std::optional<std::string> convertFont(const _WatermarkData& record);
