// What the export, the import and the summary of a job ticket agree on about settings.
#pragma once

#include <span>

#include "jobticket/JobTicketKeys.h"
#include "panels/imageoptions/ImageOptionsKeys.h"
#include "paperoutput/PaperOutputKeys.h"
#include "paperoutput/finishing/FinishingValues.h"
#include "services/settings/SettingMap.h"
#include "services/ticket/Values.h"
#include "specialpages/SpecialPagesKeys.h"

// A setting that is left to the printer is as good as absent.
inline std::optional<SInt32> GivenSetting(DictionaryView settings, std::string_view key)
{
    const auto value = settings.integer(key);
    return value == kUnset ? std::nullopt : value;
}

inline SInt32 FinishingValue(DictionaryView settings, std::string_view key)
{
    return GivenSetting(settings, key).value_or(kNotChosen);
}

// The position of whichever kind of staple is chosen.
inline SInt32 StapleValue(DictionaryView settings)
{
    for (const char* key : {kFinishingStaple1Key, kFinishingStaple2Key, kFinishingStapleCenterKey}) {
        if (const SInt32 position = FinishingValue(settings, key))
            return position;
    }
    return kNotChosen;
}

constexpr KeywordRow kZUMTCoverTypes[] = {
    {"print-none", kCoverBlank},
    {"print-front", kCoverSide1},
    {"print-back", kCoverSide2},
    {"print-both", kCoverBothSides},
};

// In dots per inch.
struct ZUMTResolution {
    SInt32 code;
    SInt32 crossFeed;
    SInt32 feedDirection;
};

constexpr ZUMTResolution kZUMTResolutions[] = {
    {kResolution300, 300, 300},
    {kResolution600, 600, 600},
    {kResolution1200x600, 1200, 600},
    {kResolution1200, 1200, 1200},
};

enum HighlightColor : SInt32 { kHighlightBlack = 9, kHighlightMixed = 13, kHighlightNumbered = 15 };

// Each of the two highlight colours, the printer's second colour and the document's colour that is mapped to it: where
// it is kept and how it is written.
struct ZUMTHighlightColorRole {
    const char* key;
    const char* componentKeyPrefix;
    const char* numberKey;
    const char* keywordTag;
    const char* numberTag;
    const char* mixtureTag;
    bool mayBeBlack;
};

constexpr ZUMTHighlightColorRole kZUMTColorant{
    .key = HighlightColorKey::kPrintingColor,
    .componentKeyPrefix = HighlightColorKey::kPrintingComponents,
    .numberKey = HighlightColorKey::kPrintingNumber,
    .keywordTag = "highlight-colorant",
    .numberTag = "highlight-colorant-color",
    .mixtureTag = "highlight-colorant-color-custom-col",
    .mayBeBlack = false,
};
constexpr ZUMTHighlightColorRole kZUMTMapColor{
    .key = HighlightColorKey::kMappingColor,
    .componentKeyPrefix = HighlightColorKey::kMappingComponents,
    .numberKey = HighlightColorKey::kMappingNumber,
    .keywordTag = "highlight-map-color",
    .numberTag = "highlight-map-color",
    .mixtureTag = "highlight-map-color-custom-col",
    .mayBeBlack = true,
};

// A numbered colour is written as a name.
constexpr char kZUMTNumberedColorPrefix[] = "orvel-custom-color-";

struct ZUMTColorModel {
    const char* tag;
    bool isRGB;
    struct {
        char letter;
        const char* tag;
    } components[3];
};

constexpr ZUMTColorModel kZUMTColorModels[] = {
    {"color-srgb-col", true, {{'R', "color-srgb-red"}, {'G', "color-srgb-green"}, {'B', "color-srgb-blue"}}},
    {"color-hsv-col", false, {{'H', "color-hsv-hue"}, {'S', "color-hsv-saturation"}, {'V', "color-hsv-value"}}},
};

// From one numbering to another.
struct CodeRow {
    SInt32 from;
    SInt32 to;
};

inline std::optional<SInt32> Translate(std::span<const CodeRow> rows, std::optional<SInt32> code)
{
    const auto row = std::ranges::find_if(rows, [&](const CodeRow& each) { return each.from == code; });
    return row == rows.end() ? std::nullopt : std::optional(row->to);
}
