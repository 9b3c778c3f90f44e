// The machine-wide file of watermarks, their order in the menu and their font programs. The print path reads it too.
// Each call reads the file afresh; one that is missing or broken reads as empty.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "panels/watermark/Watermark.h"

// Under its name. The list of names is not touched.
void saveWatermarkData(const _WatermarkData& record);
std::optional<_WatermarkData> loadWatermarkData(std::string_view name);
// The record, and the first list entry of that name.
void removeWatermarkData(std::string_view name);

void saveWatermarkList(std::span<const std::string> names);
std::optional<std::vector<std::string>> loadWatermarkList();

// Saves the record and lists it once: in the place of `formerName`, whose record goes, or else last.
// False when the file cannot be written.
bool addWatermark(const _WatermarkData& record, std::string_view formerName = {});

// Does nothing without a store, and never replaces a watermark. True when the store has the program afterwards.
bool storeFontData(std::string_view key, std::string_view program);
std::optional<std::string> loadFontData(std::string_view key);
// The key of a font's subset.
std::string SubsetFontName(std::string_view postScriptName);

// Watermarks, the list and the fonts share one set of keys.
bool IsPossibleWatermarkName(std::string_view name);
