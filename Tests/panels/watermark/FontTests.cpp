/*
 * Checks the fonts that go into a print job along with a watermark's text. The first tests lay out
 * and store a record, convert its font, load the result by name and have a small PostScript page
 * drawn with it, whose ink must lie where the text line measured by our own code does. The Type42
 * tests need no installed font: TinyFont() builds one in memory, and Converted() returns its
 * PostScript program, or an empty string if the font was refused.
 */
#include <random>

#include "panels/Ink.h"
#include "panels/watermark/WatermarkDrawing.h"
#include "panels/watermark/WatermarkStore.h"
#include "panels/watermark/fonts/Type42.h"
#include "panels/watermark/fonts/WatermarkFont.h"
#include "platform/foundation/Format.h"
#include "platform/graphics/fonts/TextLine.h"
#include "platform/system/Machine.h"
#include "support/DialogTest.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class WatermarkFonts : public DialogTest {
protected:
    // Its letters do not kern, so that showing them one by one gives the same line.
    _WatermarkData storedWatermark(const std::string& fontName)
    {
        _WatermarkData record;
        setDefaultValues(&record, kWatermarkInches);
        record.textString = "Minute";
        record.fontName = fontName;
        // The layout fills in the glyphs and the position, so it comes before saving.
        LayOutWatermark({0, 0, 612, 792}, &record);
        saveWatermarkData(record);
        return record;
    }

    // `string` is a PostScript string with its delimiters: glyph codes in <> for a subset, plain
    // text in () for a whole font.
    void expectDrawsTheText(const _WatermarkData& record, const std::string& name, std::string_view string)
    {
        // The font is fetched from FontDirectory because findfont may quietly put another in place
        // of a missing one, while `get` fails.
        const std::string page = Format(
            "%@\nFontDirectory /%@ get 72 scalefont setfont %f %f translate 45 rotate 0 0 moveto %@ show showpage\n",
            loadFontData(name).value_or(""), name, record.xPos, record.yPos, string);
        const auto font = Adopt(CGFontCreateWithPostScriptName(record.fontName));
        // Measured from the origin at the same 45 degrees as in the program, then moved to the
        // record's position.
        const CGRect ours = ATSUMeasureTextImage(ATSULayOutLine(font, 72, record.textString), 45);
        EXPECT_THAT(InkOf(RenderPage(page)),
                    IsAbout(QRectF(ours.x + record.xPos, ours.y + record.yPos, ours.width, ours.height).toRect()));
    }
};

// Puts the highest byte first: BigEndian(258, 4) gives 0, 0, 1, 2. The `post` table below reads
// these as two numbers, 0 for .notdef and 258 for the first name of the font's own.
std::string BigEndian(size_t value, int size)
{
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(value >> 8 * size);
    return bytes;
}

// Two glyphs, the second with that name, and a last table of `padding` bytes.
std::string TinyFont(const std::string& glyphName, size_t padding = 0)
{
    // Just enough of each table to be read. The revision 0x28000 is 2.5 in 16.16 fixed point and
    // turns up in the program's first line.
    const std::pair<std::string, std::string> tables[] = {
        {"head", BigEndian(0x10000, 4) + BigEndian(0x28000, 4) + "sum!" + BigEndian(0x5F0F3CF5, 4) +
                     BigEndian(1000, 4) + std::string(34, 0)},
        {"maxp", BigEndian(0x10000, 4) + BigEndian(2, 2)},
        {"name", BigEndian(0, 6)},
        {"post", BigEndian(0x20000, 4) + std::string(28, 0) + BigEndian(2, 2) + BigEndian(258, 4) +
                     BigEndian(glyphName.size(), 1) + glyphName},
        {"fill", std::string(padding, 0)},
    };
    std::string directory = BigEndian(0x10000, 4) + BigEndian(std::size(tables), 2) + BigEndian(0, 6);
    std::string contents;
    for (const auto& [tag, bytes] : tables) {
        // Offsets count from the start of the font, past 12 bytes of header and 16 for each table:
        // `head` starts at 12 + 16 * 5 = 92 and, being 54 bytes long, puts `maxp` at 146.
        directory +=
            tag + "sum!" + BigEndian(12 + 16 * std::size(tables) + contents.size(), 4) + BigEndian(bytes.size(), 4);
        contents += bytes;
    }
    return directory + contents;
}

std::string Converted(std::string_view font, std::string_view name = "Tiny")
{
    // On the heap and of just that size, so that the sanitizer sees any read beyond it.
    const std::vector<char> exact(font.begin(), font.end());
    std::string program;
    convertTTFtoPS42({exact.data(), exact.size()}, name, &program);
    return program;
}

}  // namespace

TEST_F(WatermarkFonts, GhostscriptDrawsTheTextWithTheSubset)
{
    const std::pair<const char*, const char*> fonts[] = {{"ArialMT", "/FontType 42"},
                                                         {"NimbusRoman-Regular", "/FontType 1"}};
    for (const auto& [font, type] : fonts) {
        const _WatermarkData record = storedWatermark(font);
        const std::string name = convertFont(record).value_or("");
        ASSERT_EQ(name, Format("OV-%@-OV", font));
        EXPECT_THAT(*loadFontData(name), HasSubstr(type));
        // The size shows that only a part of the font was stored.
        EXPECT_LT(loadFontData(name)->size(), 30000u);
        // The subset numbers its glyphs in the order of the text, so the six letters have the
        // codes 0 to 5.
        expectDrawsTheText(record, name, "<000102030405>");
    }
    EXPECT_EQ(convertFont(storedWatermark("NoSuchFont")), std::nullopt);
}

TEST_F(WatermarkFonts, GhostscriptDrawsTheTextWithAWholeFontInSeveralStrings)
{
    // With this system version no subset is made: convertFont() returns nothing, and the font is
    // stored whole under its own name.
    SetSystemVersion({10, 3});
    const _WatermarkData record = storedWatermark("DejaVuSerif");
    EXPECT_EQ(convertFont(record), std::nullopt);
    // Each '<' opens a string, and a PostScript string holds at most 65535 bytes, so a large font
    // needs several.
    EXPECT_GT(std::ranges::count(loadFontData("DejaVuSerif").value_or(""), '<'), 3);
    expectDrawsTheText(record, "DejaVuSerif", "(Minute)");
    EXPECT_FALSE(IsPossibleWatermarkName("DejaVuSerif"));
}

TEST_F(WatermarkFonts, AStoredGlyphCountIsNotTrusted)
{
    home.write("Application Support/Orvel/com.orvel.printing.watermarks.plist", R"(<plist><dict><key>A</key><dict>
        <key>textString</key><string>A</string> <key>glyphCount</key><integer>2000000000</integer>
        <key>glyphs</key><data>JAD//wE=</data> <key>fontName</key><string>ArialMT</string></dict></dict></plist>)");
    const auto record = loadWatermarkData("A");
    // The glyphs come from the data alone, whatever the count of two billion says.
    EXPECT_EQ(record->glyphs, (std::vector<CGGlyph>{36, 0xFFFF}));
    EXPECT_NE(convertFont(*record), std::nullopt);
}

TEST(Type42, NamesNeverBecomeCode)
{
    // Both names hold PostScript code. A character that could end a name becomes an underscore,
    // one for one, so " (%" turns into three of them.
    const std::string program = Converted(TinyFont("x def (%pipe%ls)run"), "A/B quit");
    EXPECT_THAT(program, StartsWith("%!PS-TrueTypeFont-1.0000-2.5000\n11 dict begin\n/FontName /A_B_quit def\n"));
    EXPECT_THAT(program, HasSubstr("dup 32 /x_def___pipe_ls_run put\ndup 33 /.notdef put\n"));
    EXPECT_THAT(program, HasSubstr("/.notdef 0 def\n/x_def___pipe_ls_run 1 def\n"));
    EXPECT_THAT(program, Not(HasSubstr("(")));
}

TEST(Type42, AFontThatIsDamagedOrCannotBeSplitGivesNothing)
{
    // The other tables and the directory take 198 bytes, so the font has 65698, too many for one
    // string. It can be split between tables, but a single table of 70000 fits no string.
    EXPECT_EQ(std::ranges::count(Converted(TinyFont("a", 65500)), '<'), 2);
    EXPECT_EQ(Converted(TinyFont("a", 70000)), "");

    testing::internal::CaptureStderr();
    const std::string font = TinyFont("a");
    // Every shorter beginning of the font must be refused, from no bytes up to all but the last.
    for (size_t size = 0; size < font.size(); ++size)
        EXPECT_EQ(Converted(font.substr(0, size)), "") << size;

    // The fixed seed gives the same damage on each run. One wrong byte may still leave a usable
    // font, so the result is either nothing or a program complete to its last line.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::string damaged = font;
        damaged[random() % font.size()] = static_cast<char>(random());
        const std::string program = Converted(damaged);
        EXPECT_TRUE(program.empty() || program.ends_with("definefont pop\n"));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("missing vital table"));
}
