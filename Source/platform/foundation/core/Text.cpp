/*
 * Decodes UTF-8 one character at a time and builds counting, cutting, case folding, comparison and
 * XML filtering on that. TakeCharacter shortens the caller's view by at least one byte per call,
 * so the loops around it end on malformed input too, and AppendCharacter is its reverse. Convert
 * hands other encodings to iconv and steps past whatever iconv refuses. No state is kept between
 * calls, and the functions that return a view point into the caller's text.
 */
#include "platform/foundation/Text.h"

#include <iconv.h>

#include <QChar>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Takes the first character off `text`, which is not empty. A byte that starts none is one U+FFFD.
char32_t TakeCharacter(std::string_view& text)
{
    // Indexed by the number of following bytes. A longer form than needed is refused: C0 80 would
    // decode to 0, which is below 0x80.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<UInt8>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // A stray continuation byte also gets 1 here, and the test for leads below 0xC0 then refuses
    // it.
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following ||
        !std::ranges::all_of(text.substr(0, following), IsContinuation))
        return kReplacement;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. E2 82 AC gives 2, then 0x82,
    // then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following))
        character = character << 6 | (byte & 0x3F);
    // A lead of F4 can still reach past the last character: F4 90 80 80 is 0x110000.
    if (character < kSmallest[following] || character > 0x10FFFF || QChar::isSurrogate(character))
        return kReplacement;
    // Reached only by a valid character. After a failure just the lead is gone, so a truncated E2
    // 82 yields two U+FFFD.
    text.remove_prefix(following);
    return character;
}

void AppendCharacter(std::string& text, char32_t character)
{
    constexpr UInt8 kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    // Each threshold passed adds one byte: 0x20AC passes two, so its lead is 0xE0 | 2 and two
    // bytes follow.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

char32_t Fold(char32_t character)
{
    if (character < 0x80)
        return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
    // Folds one character to one character, so a sharp s does not become "ss".
    return QChar::toCaseFolded(character);
}

// A byte that is a whole character, and one that XML allows.
bool IsPlainASCII(char byte)
{
    return (byte >= ' ' && byte < 0x7F) || byte == '\t' || byte == '\n' || byte == '\r';
}

const char* NameOf(TextEncoding encoding)
{
    // Indexed by the enumerator's value, so the order here must match that of TextEncoding.
    constexpr const char* kNames[] = {"UTF-8", "MACINTOSH", "ISO-8859-1", "ISO-8859-2", "ISO-8859-9", "SHIFT_JIS"};
    return kNames[static_cast<int>(encoding)];
}

// What cannot be converted becomes `substitute`.
std::string Convert(std::string_view input, TextEncoding from, TextEncoding to, std::string_view substitute)
{
    if (IsASCII(input))
        return std::string(input);
    const iconv_t converter = iconv_open(NameOf(to), NameOf(from));
    // Without a converter the result is UTF-8 whatever `to` says, with U+FFFD rather than
    // `substitute` for malformed bytes.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return EncodeUTF8(DecodeUTF8(input));

    std::string output;
    while (!input.empty()) {
        char block[256];
        char* in = const_cast<char*>(input.data());
        char* out = block;
        size_t inLeft = input.size();
        size_t outLeft = sizeof block;
        // E2BIG only means that the block is full, and the next round goes on with the rest. Other
        // errors leave the input at the character that failed.
        const bool isStuck =
            iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno != E2BIG;
        output.append(block, out);
        input.remove_prefix(input.size() - inLeft);
        if (isStuck) {
            output += substitute;
            // Skipping a whole UTF-8 character gives one substitute for it, not one for each of
            // its bytes. Something must be skipped, or the loop would stay at the same place.
            input.remove_prefix(from == TextEncoding::UTF8 ? FirstCharacters(input, 1).size() : 1);
        }
    }
    iconv_close(converter);
    return output;
}

}  // namespace

bool IsAllowedInXML(char32_t character)
{
    if (character < ' ')
        return character == '\t' || character == '\n' || character == '\r';
    return character <= 0x10FFFF && !QChar::isSurrogate(character) && character != 0xFFFE && character != 0xFFFF;
}

bool IsASCII(std::string_view text)
{
    // Taking the byte as UInt8 matters: where char is signed, bytes from 0x80 up would be negative
    // and pass the test.
    return std::ranges::all_of(text, [](UInt8 byte) { return byte < 0x80; });
}

std::u32string DecodeUTF8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUTF8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        AppendCharacter(text, character);
    return text;
}

SInt32 CountCharacters(std::string_view text)
{
    SInt32 count = 0;
    for (; !text.empty(); ++count)
        TakeCharacter(text);
    return count;
}

// A count of zero or less gives an empty view, and one beyond the end gives the whole text.
std::string_view FirstCharacters(std::string_view text, SInt32 count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view FirstBytes(std::string_view text, size_t size)
{
    // Steps back to the start of the character that the cut would split: E2 82 AC cut at 2 goes to
    // 0.
    while (size > 0 && size < text.size() && IsContinuation(text[size]))
        --size;
    return text.substr(0, size);
}

std::string FoldCase(std::string_view text)
{
    std::string folded;
    while (!text.empty())
        AppendCharacter(folded, Fold(TakeCharacter(text)));
    return folded;
}

int CompareIgnoringCase(std::string_view one, std::string_view other)
{
    while (!one.empty() && !other.empty()) {
        const char32_t first = Fold(TakeCharacter(one));
        const char32_t second = Fold(TakeCharacter(other));
        if (first != second)
            return first < second ? -1 : 1;
    }
    // At least one side is used up here, so the longer text sorts last: "ab" against "abc" gives
    // -1.
    return !one.empty() - !other.empty();
}

SInt32 LeadingInteger(std::string_view text)
{
    using Limits = std::numeric_limits<SInt32>;
    // For a blank text the search returns npos, which must be cut to the size before it is
    // removed.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars takes a minus but no plus. Keeping the plus of "+-5" makes that text 0 instead of
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    SInt32 value = 0;
    // Without digits `value` stays 0, and what follows the digits is ignored: "12abc" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return value;
}

std::string DropCharactersForbiddenInXML(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    AppendCharactersAllowedInXML(kept, text);
    return kept;
}

// A malformed byte is not dropped but arrives as U+FFFD, which XML allows, so the result can be
// longer than the text.
void AppendCharactersAllowedInXML(std::string& to, std::string_view text)
{
    while (!text.empty()) {
        if (const char32_t character = TakeCharacter(text); IsAllowedInXML(character))
            AppendCharacter(to, character);
    }
}

std::string MarkCharactersForbiddenInXML(std::string_view text, std::string_view marker)
{
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    std::string marked;
    marked.reserve(text.size());
    while (!text.empty()) {
        // Most of a file is plain ASCII, which is copied in runs.
        const size_t plain = std::ranges::find_if_not(text, IsPlainASCII) - text.begin();
        marked += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const std::string_view rest = text;
        const char32_t character = TakeCharacter(text);
        const std::string_view taken = rest.substr(0, rest.size() - text.size());
        // TakeCharacter returns U+FFFD both for a malformed byte and for a real one in the text.
        // Only the bytes taken tell them apart, and the real one is kept.
        if (!IsAllowedInXML(character) || (character == kReplacement && taken != kEncodedReplacement))
            marked += marker;
        else
            marked += taken;
    }
    return marked;
}

std::string FourCharCodeToString(FourCharCode code)
{
    std::string text;
    for (const int shift : {24, 16, 8, 0})
        text += static_cast<char>(code >> shift);
    return text;
}

FourCharCode FourCharCodeFromString(std::string_view text)
{
    FourCharCode code = 0;
    // Short text is padded with spaces and bytes after the fourth are ignored: "ab" gives
    // 0x61622020.
    for (size_t index = 0; index < sizeof code; ++index)
        code = code << 8 | static_cast<UInt8>(index < text.size() ? text[index] : ' ');
    return code;
}

std::string ConvertToUTF8(std::string_view bytes, TextEncoding encoding)
{
    return Convert(bytes, encoding, TextEncoding::UTF8, "\uFFFD");
}

std::string ConvertFromUTF8(std::string_view text, TextEncoding encoding)
{
    return Convert(text, TextEncoding::UTF8, encoding, "?");
}
