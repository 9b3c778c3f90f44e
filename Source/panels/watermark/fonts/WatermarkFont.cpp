/*
 * Picks a conversion by system version and stores the resulting font program under the name that
 * the print job will use.
 */
#include "panels/watermark/fonts/WatermarkFont.h"

#include "panels/watermark/WatermarkStore.h"
#include "panels/watermark/fonts/Type42.h"
#include "services/System.h"

std::optional<std::string> convertFont(const _WatermarkData& record)
{
    const auto font = Adopt(record.isText() ? CGFontCreateWithPostScriptName(record.fontName) : nullptr);
    if (!font)
        return std::nullopt;

    if (!RunningOn104OrLater()) {
        std::string program;
        convertTTFtoPS42(CGFontGetData(font), record.fontName, &program);
        // An empty program means that the font was refused. Even after storing, the answer is
        // nullopt, as the font keeps its own name.
        if (!program.empty())
            storeFontData(record.fontName, program);
        return std::nullopt;
    }

    // Character code i shows the text's glyph i.
    std::string name = SubsetFontName(record.fontName);
    const auto program = CGFontCreatePostScriptSubset(font, name, record.glyphs, record.glyphs);
    // The name is answered only once the program is stored.
    return program && storeFontData(name, *program) ? std::optional(std::move(name)) : std::nullopt;
}
