// What the export, the import and the summary of a job ticket agree on about settings.
#pragma once

#include <span>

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
