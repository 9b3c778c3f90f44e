/*
 * Pins down how the text functions decode, cut, compare and convert UTF-8. The first two tests
 * share one sample whose four characters take one, two, three and four bytes. Malformed or
 * unrepresentable input is replaced by a marker, and numbers out of range are clamped.
 */
#include <gmock/gmock.h>

#include "platform/foundation/Text.h"

namespace {

constexpr char kEveryLength[] = "aé€😀";

TEST(Text, DecodesOnlyWellFormedUTF8)
{
    EXPECT_EQ(DecodeUTF8(kEveryLength), U"aé€😀");
    EXPECT_EQ(EncodeUTF8(U"aé€😀"), kEveryLength);

    // A stray byte, a sequence cut short, an overlong "/", a surrogate, and what lies beyond Unicode.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // One U+FFFD stands for each bad byte, not for each bad sequence: "\xE2\x82" gives two.
        const std::u32string replaced(bad.size(), U'\uFFFD');
        EXPECT_EQ(DecodeUTF8(bad), replaced);
        EXPECT_EQ(DecodeUTF8(bad + "z"), replaced + U"z");
    }
}

TEST(Text, NeverCutsInsideACharacter)
{
    EXPECT_EQ(CountCharacters(kEveryLength), 4);
    EXPECT_EQ(FirstCharacters(kEveryLength, 3), "aé€");
    EXPECT_EQ(FirstCharacters(kEveryLength, 5), kEveryLength);
    EXPECT_EQ(FirstCharacters(kEveryLength, -1), "");

    // Indexed by the byte limit. The characters end at bytes 1, 3, 6 and 10, so a limit of 5 falls
    // inside "€" and gives "aé".
    const char* const starts[] = {"", "a", "a", "aé", "aé", "aé", "aé€", "aé€", "aé€", "aé€", "aé€😀", "aé€😀"};
    for (size_t size = 0; size < std::size(starts); ++size)
        EXPECT_EQ(FirstBytes(kEveryLength, size), starts[size]) << size;
}

TEST(Text, ComparesIgnoringCase)
{
    // Plain lowercasing would turn Σ into σ and leave ς alone; both have to fold to one character.
    EXPECT_EQ(CompareIgnoringCase("Crème Σ", "CRÈME ς"), 0);
    EXPECT_EQ(FoldCase("Crème Σ"), FoldCase("CRÈME ς"));

    // "_" lies between "Z" and "a" in ASCII, so this order holds only if letters compare in lower
    // case.
    const char* const ascending[] = {"", "_", "a", "Ab", "B", "z", "É", "éa"};
    for (size_t index = 1; index < std::size(ascending); ++index) {
        EXPECT_LT(CompareIgnoringCase(ascending[index - 1], ascending[index]), 0) << ascending[index];
        EXPECT_GT(CompareIgnoringCase(ascending[index], ascending[index - 1]), 0) << ascending[index];
    }
}

TEST(Text, LeadingIntegerStopsAtTheLimits)
{
    const std::pair<const char*, SInt32> cases[] = {
        {" \t42 pages", 42},
        {"+7", 7},
        {"-7.9", -7},
        {"", 0},
        {"x1", 0},
        {"+-1", 0},
        {"2147483648", INT32_MAX},
        {"-99999999999999999999", INT32_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingInteger(text), value) << text;
}

TEST(Text, FourCharCodesAreInReadingOrder)
{
    EXPECT_EQ(FourCharCodeFromString("ok"), FourCharCode{'ok  '});
    EXPECT_EQ(FourCharCodeToString('Stp1'), "Stp1");
}

TEST(Text, ConvertsBetweenEncodings)
{
    const struct {
        TextEncoding encoding;
        std::string bytes, text;
    } cases[] = {
        {TextEncoding::UTF8, "é", "é"},         {TextEncoding::MacRoman, "\x8E", "é"},
        {TextEncoding::ISOLatin1, "\xE9", "é"}, {TextEncoding::ISOLatin2, "\xB3", "ł"},
        {TextEncoding::ISOLatin5, "\xF0", "ğ"}, {TextEncoding::ShiftJIS, "\x8E\x86", "紙"},
    };
    for (auto c : cases) {
        // Long enough to be converted in several blocks.
        while (c.bytes.size() < 1000) {
            // Each pass doubles the length and adds one: a single byte grows through 3 and 7 to
            // 1023.
            c.bytes += "x" + c.bytes;
            c.text += "x" + c.text;
        }
        EXPECT_EQ(ConvertToUTF8(c.bytes, c.encoding), c.text);
        EXPECT_EQ(ConvertFromUTF8(c.text, c.encoding), c.bytes);
    }
    // One "?" replaces the whole character, not each of its three UTF-8 bytes.
    EXPECT_EQ(ConvertFromUTF8("a紙é", TextEncoding::ISOLatin1), "a?\xE9");
    // 0x8E opens a two-byte character that the end of the input cuts short.
    EXPECT_EQ(ConvertToUTF8("a\x8E", TextEncoding::ShiftJIS), "a\uFFFD");
}

}  // namespace
