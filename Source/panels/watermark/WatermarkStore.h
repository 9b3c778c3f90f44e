// The machine-wide file of watermarks, their order in the menu and their font programs. The print path reads it too.
// Each call sees the file as it is now, read again only when another dialog has replaced it; one that is missing or
// broken reads as empty. A change reaches the file as a change of its keys alone, and the changing calls answer whether
// it did.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "panels/watermark/Watermark.h"

// Under its name. The list of names is not touched.
bool saveWatermarkData(const _WatermarkData& record);
std::optional<_WatermarkData> loadWatermarkData(std::string_view name);
// The record, and the first list entry of that name.
bool removeWatermarkData(std::string_view name);

bool saveWatermarkList(std::span<const std::string> names);
// The first watermarks of a store that lists none, in this order. Each goes only where the store still has nothing,
// so that what another dialog stored meanwhile stays, and listed.
bool saveDefaultWatermarks(std::span<const _WatermarkData> records);
// Nothing for a new store. One whose list is lost, or is no list, lists the watermarks that it holds.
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
