// The second colour of a highlight colour printer, and the document's colour that is mapped to it.
#include "jobticket/JobTicketKeys.h"
#include "jobticket/export/groups/Groups.h"
#include "platform/foundation/Format.h"
#include "services/settings/SettingMap.h"

namespace {

constexpr SInt32 kBlack = 9;
constexpr SInt32 kMixedColor = 13;
constexpr SInt32 kNumberedColor = 15;

constexpr KeywordRow kColors[] = {
    {"red", 1},
    {"green", 2},
    {"blue", 3},
    {"cyan", 4},
    {"magenta", 5},
    {"yellow", 6},
    {"cardinal", 7},
    {"royal", 8},
    {"black", kBlack},
    {"ruby", 10},
    {"violet", 11},
    {"brown", 12},
    {"other", kMixedColor},
    {"use-ready", 14},
};
constexpr KeywordRow kMismatchActions[] = {{"use-ready", 1}, {"abort", 2}, {"hold", 3}};
constexpr KeywordRow kAlgorithms[] = {
    {"object-based", 1}, {"pictorial", 2}, {"presentation", 3}, {"color-to-highlight", 4}, {"monochrome-grayscale", 5}};

// Where one of the two colours is stored, and how it is written.
struct ColorRole {
    const char* key;
    const char* componentKeyPrefix;  // followed by "RGB", a flag, or by a component's letter
    const char* numberKey;
    const char* keywordTag;
    const char* numberTag;
    const char* mixtureTag;
    bool mayBeBlack;
};

constexpr ColorRole kColorant{
    .key = HighlightColorKey::kPrintingColor,
    .componentKeyPrefix = "HighlightColorPrinting",
    .numberKey = "HighlightOrvelPrintingColor",
    .keywordTag = "highlight-colorant",
    .numberTag = "highlight-colorant-color",
    .mixtureTag = "highlight-colorant-color-custom-col",
    .mayBeBlack = false,
};
constexpr ColorRole kMapColor{
    .key = HighlightColorKey::kMappingColor,
    .componentKeyPrefix = "HighlightColorMapping",
    .numberKey = "HighlightOrvelMappingColor",
    .keywordTag = "highlight-map-color",
    .numberTag = "highlight-map-color",
    .mixtureTag = "highlight-map-color-custom-col",
    .mayBeBlack = true,
};

struct ColorModel {
    const char* tag;
    struct {
        char letter;
        const char* tag;
    } components[3];
};

constexpr ColorModel kRGB{"color-srgb-col",
                          {{'R', "color-srgb-red"}, {'G', "color-srgb-green"}, {'B', "color-srgb-blue"}}};
constexpr ColorModel kHSV{"color-hsv-col",
                          {{'H', "color-hsv-hue"}, {'S', "color-hsv-saturation"}, {'V', "color-hsv-value"}}};

void WriteMixture(const ZUmtWriteContext& out, const ColorRole& role, DictionaryView options)
{
    const std::string prefix = role.componentKeyPrefix;
    const auto isRGB = options.boolean(prefix + "RGB");
    const DictionaryView components = isRGB.has_value() ? options : DictionaryView();
    const ColorModel& model = isRGB == true ? kRGB : kHSV;

    const auto mixture = out.collection(role.mixtureTag);
    const auto members = mixture.collection(model.tag);
    for (const auto& component : model.components)
        members.integer(component.tag, components.integer(prefix + component.letter).value_or(0));
}

void WriteColor(const ZUmtWriteContext& out, const ColorRole& role, DictionaryView options)
{
    const SInt32 color = options.integer(role.key).value_or(kUnset);
    if (color == kMixedColor)
        WriteMixture(out, role, options);
    if (color == kNumberedColor)
        out.name(role.numberTag, Format("orvel-custom-color-%d", options.integer(role.numberKey).value_or(0)));
    if (color != kBlack || role.mayBeBlack)
        out.keyword(role.keywordTag, KeywordForValue(kColors, color));
}

}  // namespace

void WriteZUMTHighlightColor(const ZUmtWriteContext& out, DictionaryView options)
{
    const auto keyword = [&](KeywordMap map, const char* key) {
        return KeywordForValue(map, options.integer(key).value_or(kUnset));
    };
    WriteColor(out, kColorant, options);
    WriteColor(out, kMapColor, options);
    out.keyword("highlight-colorant-mismatch", keyword(kMismatchActions, HighlightColorKey::kMismatchAction));
    out.keyword("highlight-map", keyword(kAlgorithms, HighlightColorKey::kMappingAlgorithm));
}
