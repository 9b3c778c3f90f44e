// Colour adjustments, trapping, profiles and rendering intents.
#include "jobticket/JobTicketKeys.h"
#include "jobticket/Settings.h"
#include "jobticket/export/Commands.h"
#include "jobticket/export/groups/Groups.h"
#include "platform/foundation/Format.h"
#include "services/settings/SettingMap.h"

namespace {

// Turns the full colour options of a job or page into job ticket elements. WriteZUMTFullColor is
// the way in and hands the same options dictionary to each helper, which looks up its own key.
// Adjustments and trapping go out first, then the tone curve, the source profiles, the destination
// profiles and the rendering intents. A profile setting holds either a code, looked up in the
// tables, or a string, written as a name.
constexpr size_t kLongestColorName = 1023;  // bytes

// The profiles that have a code. The printer knows some by keyword and the others by name.
struct ColorSpace {
    // No code is in both maps of a space: RGB has 1 to 4 here and 6 in names, CMYK has 1 and 2
    // here and 4 to 15 in names. One code therefore finds at most one row.
    KeywordMap keywords = {};
    KeywordMap names = {};
};

constexpr KeywordRow kRGBKeywords[] = {{"qvh-mode-rgb", 1}, {"qvh-mode-rgb-gamma1", 2}, {"Smpte-240m", 3}, {"sRGB", 4}};
constexpr KeywordRow kRGBNames[] = {{"Adobe RGB", 6}};
constexpr KeywordRow kCMYKKeywords[] = {{"native-cmyk", 1}, {"swop", 2}};
constexpr KeywordRow kCMYKNames[] = {
    {"FOGRA Gloss Coated CMYK", 4},
    {"FOGRA Matte Coated CMYK", 5},
    {"FOGRA Uncoated CMYK", 6},
    {"Japan Color 2001 Plus CMYK", 7},
    {"Japan Color 2001 (Type1:Art) CMYK", 8},
    {"Japan Color 2001 (Type2:Matte) CMYK", 9},
    {"Japan Color 2001 (Type3:Coated) CMYK", 10},
    {"Japan Color 2001 (Type4:Uncoated) CMYK", 11},
    {"FOGRA Web Offset CMYK", 12},
    {"FOGRA Plus CMYK", 13},
    {"Commercial CMYK", 14},
    {"Swop Plus CMYK", 15},
};

constexpr ColorSpace kRGB{kRGBKeywords, kRGBNames};
constexpr ColorSpace kCMYK{kCMYKKeywords, kCMYKNames};
// Both maps are empty, so no gray code finds a row and only a string setting can name a gray
// profile.
constexpr ColorSpace kGray;

struct SourceProfile {
    const char* tag;
    // Text and graphics rows share a key, so one setting is written under two tags.
    const char* key;
    ColorSpace space;
};

constexpr SourceProfile kSourceProfiles[] = {
    {"undefined-source-rgb-images", FullColorKey::kRGBImages, kRGB},
    {"undefined-source-rgb-text", FullColorKey::kRGBTextAndGraphics, kRGB},
    {"undefined-source-rgb-graphics", FullColorKey::kRGBTextAndGraphics, kRGB},
    {"undefined-source-cmyk-images", FullColorKey::kCMYKImages, kCMYK},
    {"undefined-source-cmyk-text", FullColorKey::kCMYKTextAndGraphics, kCMYK},
    {"undefined-source-cmyk-graphics", FullColorKey::kCMYKTextAndGraphics, kCMYK},
    {"undefined-source-gray-images", FullColorKey::kGrayImages, kGray},
    {"undefined-source-gray-text", FullColorKey::kGrayTextAndGraphics, kGray},
    {"undefined-source-gray-graphics", FullColorKey::kGrayTextAndGraphics, kGray},
};

// Reads the same key that the callers also read as an integer. A code is of the wrong type here
// and counts as absent.
std::optional<std::string> ColorName(DictionaryView options, const char* key)
{
    return CutName(options.string(key), kLongestColorName);
}

// Tries the setting in three ways. With kRGBImages at 6, the keywords have no row, the names give
// "Adobe RGB", and ColorName finds no string.
void WriteZUmtColorSource(const ZUmtWriteContext& out, const SourceProfile& source, DictionaryView options)
{
    const SInt32 code = options.integer(source.key).value_or(kUnset);
    out.keyword(source.tag, KeywordForValue(source.space.keywords, code));
    out.keyword(source.tag, KeywordForValue(source.space.names, code), "name");
    out.name(source.tag, ColorName(options, source.key));
}

// A code other than 0 gives system-specified, whatever its number, while a string is written as
// the profile's name.
void WriteZUmtColorDestination(const ZUmtWriteContext& out, const char* tag, DictionaryView options)
{
    // The format has no line feed after this one.
    if (GivenSetting(options, FullColorKey::kDestination).value_or(0) != 0)
        out.markup(Format("<%@ syntax=\"keyword\">system-specified</%@>", tag, tag));
    out.name(tag, ColorName(options, FullColorKey::kDestination));
}

// Without a curve the collection is not opened at all. The temporary collection lives until the
// end of the statement, so the name is written inside it.
void WriteZUmtTRC(const ZUmtWriteContext& out, const std::optional<std::string>& curve)
{
    if (curve)
        out.collection("trc").name("trc-name", curve);
}

}  // namespace

void WriteZUMTFullColor(const ZUmtWriteContext& out, DictionaryView options)
{
    using namespace FullColorKey;
    using enum ZUmtCommand;
    if (!options)
        return;

    // The three colour balances are in a dictionary of their own; the other settings are read
    // directly from the options.
    const DictionaryView cast = options.dictionary(kColorCast);
    WriteZUmtCommands(out, Lightness, GivenSetting(options, kLightness));
    WriteZUmtCommands(out, Contrast, GivenSetting(options, kContrast));
    WriteZUmtCommands(out, Saturation, GivenSetting(options, kSaturation));
    WriteZUmtCommands(out, CyanRed, GivenSetting(cast, kCyanRed));
    WriteZUmtCommands(out, MagentaGreen, GivenSetting(cast, kMagentaGreen));
    WriteZUmtCommands(out, YellowBlue, GivenSetting(cast, kYellowBlue));
    // Tests that the setting is present, not its value: a stored 0 still lets the two widths be
    // written, and without the setting they are left out.
    if (options.integer(kTrapping)) {
        WriteZUmtCommands(out, Trapping, GivenSetting(options, kTrapping));
        WriteZUmtCommands(out, TrapWidthFast, GivenSetting(options, kTrapWidthFast));
        WriteZUmtCommands(out, TrapWidthSlow, GivenSetting(options, kTrapWidthSlow));
    }
    WriteZUmtCommands(out, BlackOverprint, GivenSetting(options, kBlackOverprint));

    WriteZUmtTRC(out, ColorName(options, kToneCurve));
    for (const SourceProfile& source : kSourceProfiles)
        WriteZUmtColorSource(out, source, options);
    // Front and back are written from the same destination setting.
    for (const char* tag : {"color-destination-profile-front", "color-destination-profile-back"})
        WriteZUmtColorDestination(out, tag, options);

    WriteZUmtCommands(out, ImageIntent, GivenSetting(options, kImageRendering));
    WriteZUmtCommands(out, TextIntent, GivenSetting(options, kTextRendering));
    WriteZUmtCommands(out, GraphicsIntent, GivenSetting(options, kGraphicRendering));
}
