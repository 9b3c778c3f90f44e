#include "platform/graphics/fonts/CGFont.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/graphics/fonts/Face.h"
#include "platform/graphics/fonts/FullName.h"

namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;

// Faces of the platform that stored watermarks name, with the family by which fontconfig knows their stand-ins.
constexpr std::pair<std::string_view, const char*> kStandIns[] = {{"ArialMT", "Arial"}};

// The first value, or an empty string when there is none. The text still belongs to the pattern,
// so it is copied.
std::string StringOf(const FcPattern* pattern, const char* property)
{
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<char*>(text) : "";
}

std::vector<std::string> StringsOf(const FcPattern* pattern, const char* property)
{
    std::vector<std::string> strings;
    FcChar8* text = nullptr;
    for (int index = 0; FcPatternGetString(pattern, property, index, &text) == FcResultMatch; ++index)
        strings.emplace_back(reinterpret_cast<char*>(text));
    return strings;
}

std::vector<LocalizedName> LocalizedNamesOf(const FcPattern* pattern, const char* property, const char* language)
{
    const std::vector<std::string> texts = StringsOf(pattern, property);
    std::vector<std::string> languages = StringsOf(pattern, language);
    // Names and languages pair up by position. With two names and one language, the second name
    // gets an empty language, which IsSameLanguage never matches.
    languages.resize(texts.size());
    std::vector<LocalizedName> names;
    for (size_t index = 0; index < texts.size(); ++index)
        names.push_back({texts[index], languages[index]});
    return names;
}

std::string FullNameOf(const FcPattern* pattern)
{
    return ChooseFullName({.postScriptName = StringOf(pattern, FC_POSTSCRIPT_NAME),
                           .fullNames = LocalizedNamesOf(pattern, FC_FULLNAME, FC_FULLNAMELANG),
                           .families = LocalizedNamesOf(pattern, FC_FAMILY, FC_FAMILYLANG),
                           .styles = LocalizedNamesOf(pattern, FC_STYLE, FC_STYLELANG)},
                          UserFontLanguages());
}

int IndexOf(const FcPattern* pattern)
{
    // Stays 0, the first face, when the pattern has no index.
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return index;
}

// HarfBuzz reads only these two formats; an index above 0xFFFF is an instance of a variable font, not a face.
bool IsUsable(const FcPattern* pattern)
{
    const std::string format = StringOf(pattern, FC_FONTFORMAT);
    return (format == "TrueType" || format == "CFF") && IndexOf(pattern) <= 0xFFFF &&
           !StringOf(pattern, FC_POSTSCRIPT_NAME).empty();
}

// By PostScript name. Asked to match a name that it does not know, fontconfig would answer any font at all.
std::map<std::string, Pattern, std::less<>> UsableFonts(const std::string& onlyName = {})
{
    // Left empty, the pattern matches every font, which is how the whole list is made.
    const Pattern wanted(FcPatternCreate());
    if (!onlyName.empty())
        FcPatternAddString(wanted.get(), FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(onlyName.c_str()));
    const Owned<FcObjectSet, FcObjectSetDestroy> properties(
        FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FULLNAME, FC_FULLNAMELANG, FC_FAMILY, FC_FAMILYLANG, FC_STYLE,
                         FC_STYLELANG, FC_FONTFORMAT, FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, wanted.get(), properties.get()));

    std::map<std::string, Pattern, std::less<>> fonts;
    for (int index = 0; found && index < found->nfont; ++index) {
        // The font set frees its patterns on return, so those kept are duplicated. Of several
        // fonts with one PostScript name, the first found stays.
        if (FcPattern* font = found->fonts[index]; IsUsable(font))
            fonts.emplace(StringOf(font, FC_POSTSCRIPT_NAME), Pattern(FcPatternDuplicate(font)));
    }
    return fonts;
}

CGFontRef CreateFont(const FcPattern* pattern)
{
    // This variant answers null for a file that cannot be opened, where the plain one would give
    // an empty blob.
    const Blob file(hb_blob_create_from_file_or_fail(StringOf(pattern, FC_FILE).c_str()));
    return file ? new Face(file.get(), IndexOf(pattern), StringOf(pattern, FC_POSTSCRIPT_NAME)) : nullptr;
}

CGFontRef CreateBestMatch(const std::string& description)
{
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())));
    // Matching expects both substitutions beforehand, in this order: the configuration's rules,
    // such as family aliases, then defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    // Asks for the fonts in order of closeness and not just for the best one, since that may be in
    // a format that IsUsable refuses.
    const Owned<FcFontSet, FcFontSetDestroy> matches(FcFontSort(nullptr, wanted.get(), FcFalse, nullptr, &result));
    for (int index = 0; matches && index < matches->nfont; ++index) {
        if (IsUsable(matches->fonts[index]))
            return CreateFont(matches->fonts[index]);
    }
    return nullptr;
}

// Territories aside: "de-ch" is German, and so is "de_DE".
bool IsSameLanguage(std::string_view one, std::string_view other)
{
    // Without a separator the search gives npos, and substr then takes the whole tag.
    const auto language = [](std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); };
    // An empty language matches nothing, not even another empty one.
    return !language(one).empty() && std::ranges::equal(language(one), language(other), [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char may have.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// `data` is the path that Face::outline hands to HarfBuzz.
QPainterPath& PathOf(void* data)
{
    return *static_cast<QPainterPath*>(data);
}

// HarfBuzz turns quadratic curves into cubic ones for those who do not take them.
hb_draw_funcs_t* CreatePathFunctions()
{
    using State = hb_draw_state_t*;
    // Closing a contour needs no function here, since QPainter closes open subpaths itself when it
    // fills a path.
    hb_draw_funcs_t* functions = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        functions, [](hb_draw_funcs_t*, void* path, State, float x, float y, void*) { PathOf(path).moveTo(x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        functions, [](hb_draw_funcs_t*, void* path, State, float x, float y, void*) { PathOf(path).lineTo(x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        functions,
        [](hb_draw_funcs_t*, void* path, State, float x1, float y1, float x2, float y2, float x, float y, void*) {
            PathOf(path).cubicTo(x1, y1, x2, y2, x, y);
        },
        nullptr, nullptr);
    return functions;
}

}  // namespace

// Falls back to family and style when the full name is missing or merely repeats the PostScript
// name. With "Foo-Bold" as both of these, family "Foo" and style "Bold", the answer is "Foo Bold";
// with style "Regular" it is "Foo". Without a family, the repeated name is still better than
// nothing.
std::string ChooseFullName(const FaceNaming& face, std::span<const std::string> languages)
{
    // In the first language that has any, a name that is not only the PostScript name if there is one.
    const auto choose = [&](std::span<const LocalizedName> names) -> std::string {
        // The first fitting name wins, unless it is the PostScript name and a later one differs.
        // With PostScript name "Foo-Bold", the names "Foo-Bold", "Foo Bold", "Foo Fett" give "Foo
        // Bold".
        const auto best = [&](auto fits) -> const LocalizedName* {
            const LocalizedName* chosen = nullptr;
            for (const LocalizedName& name : names) {
                if (fits(name) &&
                    (!chosen || (chosen->text == face.postScriptName && name.text != face.postScriptName)))
                    chosen = &name;
            }
            return chosen;
        };
        // Language outranks the kind of name: if the first language has just the PostScript name,
        // that is taken even when the next language has a better one.
        for (const std::string& language : languages) {
            if (const auto* chosen =
                    best([&](const LocalizedName& name) { return IsSameLanguage(name.language, language); }))
                return chosen->text;
        }
        // None of the languages has a name, so one in any language will do.
        const auto* chosen = best([](const LocalizedName&) { return true; });
        return chosen ? chosen->text : "";
    };

    const std::string fullName = choose(face.fullNames);
    const std::string family = choose(face.families);
    if (!fullName.empty() && (fullName != face.postScriptName || family.empty()))
        return fullName;
    const std::string style = choose(face.styles);
    return style.empty() || style == "Regular" ? family : family + ' ' + style;
}

std::span<const std::string> UserFontLanguages()
{
    // Worked out at the first call and kept until the program ends, so the returned span stays
    // valid. A later change of locale has no effect.
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> found;
        const Owned<FcStrSet, FcStrSetDestroy> set(FcGetDefaultLangs());
        const Owned<FcStrList, FcStrListDone> list(FcStrListCreate(set.get()));
        while (const FcChar8* language = FcStrListNext(list.get()))
            found.emplace_back(reinterpret_cast<const char*>(language));
        // English is the last resort: "de-ch" alone becomes "de-ch", "en", while a list with
        // "en-us" stays as it is.
        if (std::ranges::none_of(found, [](const std::string& each) { return IsSameLanguage(each, "en"); }))
            found.emplace_back("en");
        return found;
    }();
    return languages;
}

QPainterPath Face::outline(CGGlyph glyph) const
{
    // Built once and shared by all faces, which works because the functions hold no state: the
    // path comes in with each call.
    static const Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> functions(CreatePathFunctions());
    QPainterPath path;
    hb_font_get_glyph_shape(font.get(), glyph, functions.get(), &path);
    return path;
}

// For a face read from a file this is the whole file, including any other faces in it. For one
// made by a face builder, HarfBuzz writes the added tables out as a new font file.
std::string FaceData(hb_face_t* face)
{
    const Blob file(hb_face_reference_blob(face));
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(file.get(), &size);
    return size ? std::string(bytes, size) : std::string();
}

std::vector<FontNames> ListInstalledFonts()
{
    std::vector<FontNames> names;
    // The map puts the list in order of PostScript name, with each name once.
    for (const auto& [name, pattern] : UsableFonts())
        names.push_back({name, FullNameOf(pattern.get())});
    return names;
}

CGFontRef CGFontCreateWithPostScriptName(std::string_view name)
{
    // fontconfig ignores case, and we do not.
    const auto fonts = UsableFonts(std::string(name));
    if (const auto found = fonts.find(name); found != fonts.end())
        return CreateFont(found->second.get());
    for (const auto& [missing, family] : kStandIns) {
        if (name == missing)
            return CreateBestMatch(family);
    }
    return nullptr;
}

CGFontRef CGFontCreateDefault(bool bold)
{
    // A fontconfig pattern: the family, then properties after a colon. Where Arial is not
    // installed, the closest usable font takes its place.
    return CreateBestMatch(bold ? "Arial:bold" : "Arial");
}

std::string CGFontGetPostScriptName(CGFontRef font)
{
    return font ? Face::Of(font).postScriptName : "";
}

std::string CGFontGetData(CGFontRef font)
{
    if (!font)
        return {};
    hb_face_t* face = Face::Of(font).face.get();
    // "ttcf" opens a collection, a file that holds several fonts. Any other file has this one font
    // alone and is returned unchanged.
    if (std::string data = FaceData(face); !data.starts_with("ttcf"))
        return data;

    // Copies this face's tables into a font of its own, so that the caller gets one font and not
    // the whole collection.
    const Owned<hb_face_t, hb_face_destroy> single(hb_face_builder_create());
    hb_tag_t tag;
    // Fetches one tag at a time. The call returns the total number of tables, so with 3 tables the
    // loop runs for 0, 1 and 2 and ends at 3. The builder takes its own reference to each table,
    // and the temporary Blob may release its own.
    for (unsigned index = 0, count = 1; hb_face_get_table_tags(face, index, &count, &tag) > index; ++index)
        hb_face_builder_add_table(single.get(), tag, Blob(hb_face_reference_table(face, tag)).get());
    return FaceData(single.get());
}
