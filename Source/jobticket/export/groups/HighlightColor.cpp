// The second colour of a highlight colour printer, and the document's colour that is mapped to it.
#include "jobticket/Settings.h"
#include "jobticket/export/groups/Groups.h"
#include "services/settings/SettingMap.h"

namespace {

// Writes the printer's highlight colour, the document colour mapped to it, and the keywords for a
// colorant mismatch and for the mapping algorithm. WriteColor runs once for each of the two
// colours, and the role passed to it supplies the keys and tags. Codes become keywords through the
// tables here.
constexpr KeywordRow kColors[] = {
    {"red", 1},
    {"green", 2},
    {"blue", 3},
    {"cyan", 4},
    {"magenta", 5},
    {"yellow", 6},
    {"cardinal", 7},
    {"royal", 8},
    {"black", kHighlightBlack},
    {"ruby", 10},
    {"violet", 11},
    {"brown", 12},
    {"other", kHighlightMixed},
    {"use-ready", 14},
};
constexpr KeywordRow kMismatchActions[] = {{"use-ready", 1}, {"abort", 2}, {"hold", 3}};
constexpr KeywordRow kAlgorithms[] = {
    {"object-based", 1}, {"pictorial", 2}, {"presentation", 3}, {"color-to-highlight", 4}, {"monochrome-grayscale", 5}};

// Without the RGB flag the model that is not RGB is chosen and the components are read from an
// empty dictionary, so each is written as 0.
void WriteMixture(const ZUmtWriteContext& out, const ZUMTHighlightColorRole& role, DictionaryView options)
{
    const std::string prefix = role.componentKeyPrefix;
    const auto isRGB = options.boolean(prefix + "RGB");
    const DictionaryView components = isRGB.has_value() ? options : DictionaryView();
    // The result is dereferenced unchecked, so kZUMTColorModels needs a row for true and one for
    // false.
    const ZUMTColorModel& model = *std::ranges::find(kZUMTColorModels, isRGB == true, &ZUMTColorModel::isRGB);

    const auto mixture = out.collection(role.mixtureTag);
    const auto members = mixture.collection(model.tag);
    for (const auto& component : model.components)
        members.integer(component.tag, components.integer(prefix + component.letter).value_or(0));
}

// A mixed colour writes its mixture first and then the keyword "other" as well.
void WriteColor(const ZUmtWriteContext& out, const ZUMTHighlightColorRole& role, DictionaryView options)
{
    const SInt32 color = options.integer(role.key).value_or(kUnset);
    if (color == kHighlightMixed)
        WriteMixture(out, role, options);
    if (color == kHighlightNumbered)
        out.name(role.numberTag,
                 kZUMTNumberedColorPrefix + std::to_string(options.integer(role.numberKey).value_or(0)));
    // Black is left out for a role that may not be black; other codes go on to the table.
    if (color != kHighlightBlack || role.mayBeBlack)
        out.keyword(role.keywordTag, KeywordForValue(kColors, color));
}

}  // namespace

void WriteZUMTHighlightColor(const ZUmtWriteContext& out, DictionaryView options)
{
    const auto keyword = [&](KeywordMap map, const char* key) {
        return KeywordForValue(map, options.integer(key).value_or(kUnset));
    };
    WriteColor(out, kZUMTColorant, options);
    WriteColor(out, kZUMTMapColor, options);
    out.keyword("highlight-colorant-mismatch", keyword(kMismatchActions, HighlightColorKey::kMismatchAction));
    out.keyword("highlight-map", keyword(kAlgorithms, HighlightColorKey::kMappingAlgorithm));
}
