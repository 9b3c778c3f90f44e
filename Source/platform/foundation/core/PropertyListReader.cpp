// Reads a property list: one as the stored files are, in a pass of our own, and any other as libxml2 streams it past,
// without building a document first.
#include <libxml/encoding.h>
#include <libxml/parser.h>

#include <QByteArray>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/core/PropertyListProlog.h"

class PropertyListParts {
public:
    PropertyListParts() = default;
    PropertyListParts(const PropertyListParts&) = delete;  // its index looks into its parts

    struct Part {
        // The top-level key and the member's key, with a NUL, which no text of XML holds, between the two.
        std::string place;
        size_t at;
        size_t size;
        Ref<CFTypeRef> value;
    };

    // The part at `place`, where it is the one after `next` in the document, as it mostly is, or elsewhere.
    const Part* find(std::string_view place, size_t& next) const
    {
        if (next >= inOrder.size() || inOrder[next].place != place) {
            const auto found = byPlace.find(place);
            if (found == byPlace.end())
                return nullptr;
            next = found->second;
        }
        return &inOrder[next++];
    }

    void index()
    {
        if (text.capacity() > 2 * text.size())
            text.shrink_to_fit();
        byPlace.reserve(inOrder.size());
        for (size_t part = 0; part < inOrder.size(); ++part)
            byPlace.emplace(inOrder[part].place, part);
    }

    PropertyListMode mode;
    std::string text;  // of the parts, one after the other
    std::vector<Part> inOrder;

private:
    std::unordered_map<std::string_view, size_t> byPlace;  // into `inOrder`
};

namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    text.remove_prefix(text.starts_with('+') && !text.starts_with("+-"));
    Number number;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Ref<CFTypeRef> ParseData(const std::string& text)
{
    QByteArray base64 = QByteArray::fromStdString(text);
    base64.removeIf([](char each) { return each == ' ' || each == '\t' || each == '\r' || each == '\n'; });
    const auto bytes = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return nullptr;
    return Adopt(CFDataCreate(
        {reinterpret_cast<const UInt8*>(bytes.decoded.constData()), static_cast<size_t>(bytes.decoded.size())}));
}

// NULL when the element is none of a property list's, or its text is not of its type.
Ref<CFTypeRef> ParseLeaf(std::string_view element, const std::string& text)
{
    if (element == "string")
        return Adopt(CFStringCreate(text));
    const std::string_view word = Trimmed(text);
    if (element == "data")
        return ParseData(text);
    if ((element == "true" || element == "false") && word.empty())
        return Retained(CFBooleanGet(element == "true"));
    if (const auto integer = element == "integer" ? ParseWhole<SInt64>(word) : std::nullopt)
        return Adopt(CFNumberCreateWithInteger(*integer));
    if (const auto real = element == "real" ? ParseWhole<double>(word) : std::nullopt)
        return Adopt(CFNumberCreateWithReal(*real));
    if (element == "date") {
        // The writer can give only years 1 to 9999 in UTC, so a date beyond them is read as not a date.
        const auto date = QDateTime::fromString(QString::fromStdString(std::string(word)), Qt::ISODate).toUTC();
        if (date.isValid() && date.date().year() >= 1 && date.date().year() <= 9999)
            return Adopt(CFDateCreate(date.toSecsSinceEpoch()));
    }
    return nullptr;
}

constexpr std::string_view kUTF8Mark = "\xEF\xBB\xBF";

// The encoding that the declaration at the start names, and where its name is; an empty name when there is none.
struct Declared {
    std::string_view name;
    size_t at = std::string_view::npos;
};

Declared DeclaredEncoding(std::string_view xml)
{
    if (!xml.starts_with("<?xml"))
        return {};
    const std::string_view declaration = xml.substr(0, xml.find("?>"));
    const size_t name = declaration.find("encoding");
    const size_t start = declaration.find_first_of("'\"", name);
    const size_t end = declaration.find_first_of("'\"", start + 1);
    if (name == declaration.npos || end == declaration.npos)
        return {};
    return {declaration.substr(start + 1, end - start - 1), start + 1};
}

bool NamesUTF8(std::string_view encoding)
{
    const QString name = QString::fromUtf8(encoding);
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("UTF8", Qt::CaseInsensitive) == 0;
}

// Whether libxml2 takes the bytes as UTF-8, as it tells them from their first four bytes and the declaration: not for
// UTF-16 or UTF-32, with a byte order mark or without, nor for EBCDIC, nor for a declared encoding of another kind.
bool IsUTF8(std::string_view xml)
{
    const auto* start = reinterpret_cast<const unsigned char*>(xml.data());
    const xmlCharEncoding detected = xmlDetectCharEncoding(start, static_cast<int>(std::min<size_t>(xml.size(), 4)));
    if (detected != XML_CHAR_ENCODING_NONE && detected != XML_CHAR_ENCODING_UTF8)
        return false;
    const std::string_view name = DeclaredEncoding(xml).name;
    return name.empty() || NamesUTF8(name);
}

// libxml2 here reads neither little-endian UTF-32, which the C library writes for "UTF-32", nor big-endian UTF-32
// behind a byte order mark or declared as plain "UTF-32". So UTF-32 of either order, told as XML tells it, by a byte
// order mark or by the "<" that starts the text, is read as the UTF-8 that it spells, and its declaration is made to
// say so. Nothing when it is no such text; empty when a unit of it holds no character.
std::optional<std::string> UTF8FromUTF32(std::string_view xml)
{
    constexpr std::string_view kLittleEndianStarts[] = {{"\xFF\xFE\0\0", 4}, {"<\0\0\0", 4}};
    constexpr std::string_view kBigEndianStarts[] = {{"\0\0\xFE\xFF", 4}, {"\0\0\0<", 4}};
    const auto startsWithOneOf = [&](const auto& starts) {
        return std::ranges::any_of(starts, [&](std::string_view start) { return xml.starts_with(start); });
    };
    const bool isBigEndian = startsWithOneOf(kBigEndianStarts);
    if (!isBigEndian && !startsWithOneOf(kLittleEndianStarts))
        return std::nullopt;
    if (xml.size() % 4 != 0)
        return std::string();
    std::u32string characters;
    characters.reserve(xml.size() / 4);
    for (size_t at = 0; at < xml.size(); at += 4) {
        char32_t character = 0;
        for (size_t byte = 0; byte < 4; ++byte)
            character = character << 8 | static_cast<unsigned char>(xml[at + (isBigEndian ? byte : 3 - byte)]);
        if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
            return std::string();
        if (at > 0 || character != 0xFEFF)
            characters.push_back(character);
    }
    std::string text = EncodeUTF8(characters);
    if (const Declared declared = DeclaredEncoding(text); !declared.name.empty())
        text.replace(declared.at, declared.name.size(), "UTF-8");
    return text;
}

bool HoldsOnlyASCII(std::string_view text)
{
    return std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) < 0x80; });
}

// A noncharacter that the text does not hold, to stand for bytes that cannot be read; empty when there is none.
std::string UnusedMarker(std::string_view xml)
{
    for (char32_t candidate = 0xFDD0; candidate <= 0xFDEF; ++candidate) {
        const std::string marker = EncodeUTF8(std::u32string(1, candidate));
        if (xml.find(marker) == xml.npos)
            return marker;
    }
    return {};
}

// A key or a name for a message of one line.
std::string Shown(std::string_view text)
{
    constexpr size_t kLongest = 40;
    std::u32string characters = DecodeUTF8(text.substr(0, kLongest));
    for (char32_t& character : characters) {
        if (character < ' ' || (character >= 0x7F && character < 0xA0) || (character >= 0xFDD0 && character <= 0xFDEF))
            character = 0xFFFD;
    }
    return EncodeUTF8(characters) + (text.size() > kLongest ? "..." : "");
}

// How the documents that the stored files and most tools write may begin, up to the root element.
constexpr std::string_view kPlainDeclarations[] = {
    kPropertyListDeclaration, R"(<?xml version="1.0" encoding="utf-8"?>)", R"(<?xml version="1.0"?>)"};

constexpr bool IsBlank(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n';
}

// Whether a byte of a text stands for itself and needs no second look: the blanks and the printable ASCII but for
// what starts a reference, an element or the end of a section of character data.
constexpr auto kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x7F; ++byte)
        plain[byte] = byte != '<' && byte != '&' && byte != ']';
    plain['\t'] = plain['\n'] = true;
    return plain;
}();

constexpr bool IsLowercase(char byte)
{
    return byte >= 'a' && byte <= 'z';
}

// The length of the character at the start of `text` when it is one that XML allows and that needs no second look:
// 0 for a carriage return (which XML turns into a line feed), a control character, a character above U+007E that is
// not printable or not a character, and any byte that does not start such a character in UTF-8.
size_t PlainCharacterLength(std::string_view text)
{
    const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    const auto follows = [&](size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(at) >= low && byte(at) <= high;
    };
    const unsigned first = byte(0);
    if (first == '\t' || first == '\n' || (first >= 0x20 && first < 0x7F))
        return 1;
    if (first == 0xC2)
        return follows(1, 0xA0) ? 2 : 0;
    if (first > 0xC2 && first <= 0xDF)
        return follows(1) ? 2 : 0;
    if (first == 0xE0)
        return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if (first == 0xED)
        return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (first == 0xEF && byte(1) == 0xBF)
        return follows(2, 0x80, 0xBD) ? 3 : 0;
    if (first >= 0xE1 && first <= 0xEF)
        return follows(1) && follows(2) ? 3 : 0;
    if (first == 0xF0)
        return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (first >= 0xF1 && first <= 0xF3)
        return follows(1) && follows(2) && follows(3) ? 4 : 0;
    if (first == 0xF4)
        return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

// The character that a reference such as "&lt;" or "&#13;" at the start of `text` stands for, in UTF-8, and the
// length of the reference; nothing for an entity of another name or a character that XML does not allow.
std::optional<std::pair<std::string, size_t>> PlainReference(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}};
    for (const auto& [entity, character] : kEntities) {
        if (text.starts_with(entity))
            return std::pair(std::string(character), entity.size());
    }
    const bool hex = text.starts_with("&#x");
    if (!hex && !text.starts_with("&#"))
        return std::nullopt;
    const size_t digits = hex ? 3 : 2;
    const size_t end = text.find(';', digits);
    constexpr size_t kLongestNumber = 8;
    if (end == text.npos || end == digits || end - digits > kLongestNumber)
        return std::nullopt;
    uint32_t code = 0;
    const char* first = text.data() + digits;
    const auto [stop, error] = std::from_chars(first, text.data() + end, code, hex ? 16 : 10);
    if (error != std::errc() || stop != text.data() + end || !IsAllowedInXML(code))
        return std::nullopt;
    return std::pair(EncodeUTF8(std::u32string(1, static_cast<char32_t>(code))), end + 1);
}

// libxml2 reports a fault in the encoding on standard error, whatever handler its parser has.
class Silence {
public:
    Silence() { xmlSetGenericErrorFunc(nullptr, Ignore); }
    Silence(const Silence&) = delete;
    ~Silence() { xmlSetGenericErrorFunc(context, handler); }

private:
    static void Ignore(void*, const char*, ...) {}

    void* const context = xmlGenericErrorContext;
    const xmlGenericErrorFunc handler = xmlGenericError;
};

class Reader {
public:
    Reader(PropertyListMode mode, bool keepsParts, std::shared_ptr<const PropertyListParts> earlier)
        : keepsWhatCanBeRead(mode == PropertyListMode::KeepWhatCanBeRead),
          keepsParts(keepsParts),
          earlier(earlier && earlier->mode == mode ? std::move(earlier) : nullptr)
    {}

    // NULL, with `error` set, when the text is no property list.
    Ref<CFTypeRef> read(std::string_view xml)
    {
        std::string marked;
        if (auto decoded = UTF8FromUTF32(xml)) {
            if (decoded->empty()) {
                fail("it is UTF-32 with units that hold no character");
                return nullptr;
            }
            xml = marked = std::move(*decoded);
        }
        if (xml.starts_with(kUTF8Mark)) {
            xml.remove_prefix(kUTF8Mark.size());
            if (const Declared declared = DeclaredEncoding(xml); !declared.name.empty() && !NamesUTF8(declared.name))
                xml = marked = declaringUTF8(xml, declared);
            if (!error.empty())
                return nullptr;
        }
        const bool isUTF8 = IsUTF8(xml);
        if (isUTF8) {
            const size_t droppedBefore = dropped.size();
            if (readPlainly(xml))
                return error.empty() ? root : nullptr;
            open.clear();
            root = nullptr;
            dropped.resize(droppedBefore);
            kept = nullptr;
        }
        if (keepsWhatCanBeRead && isUTF8) {
            marker = UnusedMarker(xml);
            if (!marker.empty())
                xml = marked = MarkCharactersForbiddenInXML(xml, marker);
        }

        xmlSAXHandler events{};
        events.initialized = XML_SAX2_MAGIC;
        events.startElementNs = [](void* self, const xmlChar* name, const xmlChar*, const xmlChar* space, auto...) {
            Of(self).start(View(name), space != nullptr);
        };
        events.endElementNs = [](void* self, const xmlChar*, const xmlChar*, const xmlChar*) { Of(self).end(); };
        events.characters = events.ignorableWhitespace =
            events.cdataBlock = [](void* self, const xmlChar* text, int size) {
                Of(self).take({reinterpret_cast<const char*>(text), static_cast<size_t>(size)});
            };
        events.entityDecl = [](void* self, auto...) { Of(self).fail("it declares entities"); };
        events.reference = [](void* self, const xmlChar*) { Of(self).damage("it names an unknown entity"); };
        events.serror = [](void* self, auto* problem) { Of(self).note(*problem); };

        const Silence silence;
        parser = xmlCreatePushParserCtxt(&events, this, nullptr, 0, nullptr);
        // Recovering lets the parser go on past a value that is left out; every other error still ends the list.
        xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_HUGE | (keepsWhatCanBeRead ? XML_PARSE_RECOVER : 0));
        for (size_t offset = 0; offset < xml.size() && error.empty(); offset += kChunkSize) {
            const std::string_view chunk = xml.substr(offset, kChunkSize);
            xmlParseChunk(parser, chunk.data(), static_cast<int>(chunk.size()), false);
        }
        xmlParseChunk(parser, nullptr, 0, true);
        if (error.empty() && ((!parser->wellFormed && !forgiven) || !root))
            error = "it is empty or incomplete";
        xmlFreeDoc(parser->myDoc);
        xmlFreeParserCtxt(parser);
        return error.empty() ? root : nullptr;
    }

    std::string error;
    std::vector<std::string> dropped;
    std::shared_ptr<PropertyListParts> kept;  // for a later reading
    size_t nextEarlier = 0;                   // of the earlier reading's parts, in the order of the document
    CFTypeRef lastAdded = nullptr;            // to a dictionary

private:
    static constexpr size_t kChunkSize = 1 << 20;

    struct Element {
        std::string name;
        std::string text = {};
        Ref<CFMutableArrayRef> array = {};
        Ref<CFMutableDictionaryRef> dictionary = {};
        std::optional<std::string> key = {};  // that still waits for its value
        bool damaged = false;                 // its text, or its key's, cannot be read
        bool keyDamaged = false;
        size_t members = 0;  // of an array, with those left out

        // Lengths first: a comparison of the text alone would look at the letters of every element.
        bool is(std::string_view kind) const { return std::string_view(name) == kind; }
        bool holdsValues() const { return array || dictionary || is("plist"); }
    };

    // The elements that are open, innermost last. One that closes is kept for the next at its depth, so that a long
    // list does not make and clear an element, and its texts' room, for each of its values.
    class OpenElements {
    public:
        bool empty() const { return count == 0; }
        size_t size() const { return count; }
        Element& back() { return elements[count - 1]; }
        Element& operator[](size_t depth) { return elements[depth]; }
        const Element& operator[](size_t depth) const { return elements[depth]; }

        Element& push(std::string_view name)
        {
            if (count == elements.size())
                elements.emplace_back();
            Element& element = elements[count++];
            element.name = name;
            element.text.clear();
            element.key.reset();
            element.damaged = element.keyDamaged = false;
            element.members = 0;
            return element;
        }

        void pop()
        {
            back().array = nullptr;
            back().dictionary = nullptr;
            --count;
        }

        void clear()
        {
            while (!empty())
                pop();
        }

    private:
        std::vector<Element> elements;
        size_t count = 0;
    };

    static Reader& Of(void* self) { return *static_cast<Reader*>(self); }
    static std::string_view View(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

    // A mark of UTF-8 before a declaration of another encoding: a tool that wrote the text as UTF-8 has left the
    // declaration as it found it. The mark wins, since libxml2 would follow the declaration, and read every letter
    // beyond ASCII as two or three others. Whether the text was really UTF-8 cannot be told for sure, so such a
    // letter is reported, and refused by the strict reader.
    std::string declaringUTF8(std::string_view xml, const Declared& declared)
    {
        const bool readsAlikeInBoth = HoldsOnlyASCII(xml);
        if (!readsAlikeInBoth && keepsWhatCanBeRead)
            dropped.push_back("its encoding (read as UTF-8, as its byte order mark says, and not as the " +
                              Shown(declared.name) + " that it declares)");
        else if (!readsAlikeInBoth)
            fail("its byte order mark says UTF-8, and its declaration " + Shown(declared.name));
        return std::string(xml.substr(0, declared.at)) + "UTF-8" +
               std::string(xml.substr(declared.at + declared.name.size()));
    }

    // Whether the document was read here, with the values, error and places left out that libxml2 would give. Most
    // documents are plain: they begin as the stored files do, their elements are named in small letters and carry
    // only simple attributes, and their text holds only printable characters, the five entities and references to
    // allowed characters. This pass reads those in one go, telling the same elements and texts as libxml2 would;
    // anything else, sound XML or not, it leaves to libxml2, which then starts over. So it never takes a document
    // that libxml2 would refuse.
    bool readPlainly(std::string_view xml)
    {
        size_t at = 0;
        const auto skipBlanks = [&] {
            while (at < xml.size() && IsBlank(xml[at]))
                ++at;
        };
        const auto skip = [&](std::string_view word) {
            const bool there = xml.substr(at).starts_with(word);
            at += there ? word.size() : 0;
            return there;
        };
        // Empty where the name would go on with a character that is neither a small letter nor one of the two that
        // may end it, beside blanks.
        const auto name = [&](char ending, char orEnding) {
            const size_t start = at;
            while (at < xml.size() && IsLowercase(xml[at]))
                ++at;
            const bool ends = at < xml.size() && (IsBlank(xml[at]) || xml[at] == ending || xml[at] == orEnding);
            return ends ? xml.substr(start, at - start) : std::string_view();
        };

        if (xml.starts_with("<?") && std::ranges::none_of(kPlainDeclarations, skip))
            return false;
        skipBlanks();
        if (skip(kPropertyListDocumentType))
            skipBlanks();

        std::string text;
        std::vector<std::string_view> attributes;
        std::optional<Member> member;  // that is open
        source = xml;
        while (at < xml.size()) {
            if (xml[at] != '<') {
                // A text, up to the next element; copied only where it holds references.
                const size_t start = at;
                size_t copied = at;
                text.clear();
                while (at < xml.size() && xml[at] != '<') {
                    const char byte = xml[at];
                    if (kPlainBytes[static_cast<unsigned char>(byte)]) {
                        ++at;
                    } else if (byte == '&') {
                        const auto reference = PlainReference(xml.substr(at, xml.find('<', at) - at));
                        if (!reference)
                            return false;
                        text.append(xml.substr(copied, at - copied)) += reference->first;
                        copied = at += reference->second;
                    } else if (const size_t length = PlainCharacterLength(xml.substr(at, 4));
                               length && xml.substr(at, 3) != "]]>") {
                        at += length;
                    } else {
                        return false;
                    }
                }
                const std::string_view content =
                    copied == start ? xml.substr(start, at - start) : text.append(xml.substr(copied, at - copied));
                if (at == xml.size() || (open.empty() && !Trimmed(content).empty()))
                    return false;
                take(content);
            } else if (skip("</")) {
                const std::string_view closed = name('>', '>');
                skipBlanks();
                if (open.empty() || closed.empty() || !open.back().is(closed) || !skip(">"))
                    return false;
                end();
                keepClosed(member, at);
                if (open.empty())
                    break;
            } else {
                if (std::string place = memberPlace(); !place.empty()) {
                    if (takeOver(xml, place, at))
                        continue;
                    member = {std::move(place), at, dropped.size()};
                }
                ++at;
                const std::string_view opened = name('/', '>');
                if (opened.empty())
                    return false;
                attributes.clear();
                bool empty = false;
                for (;;) {
                    const size_t blanks = at;
                    skipBlanks();
                    if (skip(">") || (empty = skip("/>")))
                        break;
                    const std::string_view attribute = at > blanks ? name('=', '=') : std::string_view();
                    if (attribute.empty() || attribute == "xmlns" || std::ranges::count(attributes, attribute) ||
                        at + 1 >= xml.size() || xml[at] != '=' || (xml[at + 1] != '"' && xml[at + 1] != '\''))
                        return false;
                    attributes.push_back(attribute);
                    const char quote = xml[at + 1];
                    at += 2;
                    while (at < xml.size() && xml[at] != quote && xml[at] != '<' && xml[at] != '&' && xml[at] >= 0x20 &&
                           xml[at] < 0x7F)
                        ++at;
                    if (!skip(std::string_view(&quote, 1)))
                        return false;
                }
                start(opened, false);
                if (empty && error.empty()) {
                    end();
                    keepClosed(member, at);
                    if (open.empty())
                        break;
                }
            }
            if (!error.empty())
                return true;
        }
        skipBlanks();
        return open.empty() && root && at == xml.size();
    }

    // A member of a dictionary in the top-level dictionary, from where its text starts.
    struct Member {
        std::string place;
        size_t at;
        size_t droppedBefore;
    };

    // As the parts name it, where a value that starts now is such a member; empty elsewhere. The pass of our own
    // damages no key.
    std::string memberPlace() const
    {
        if (!keepsParts || open.size() != 3 || !open[1].dictionary || !open[1].key || !open[2].dictionary ||
            !open[2].key)
            return {};
        return *open[1].key + '\0' + *open[2].key;
    }

    // Whether the earlier reading had the member there with the same text, and it was stored as a value read now
    // would be, from `at`, which then moves past it.
    bool takeOver(std::string_view xml, const std::string& place, size_t& at)
    {
        const PropertyListParts::Part* found = earlier ? earlier->find(place, nextEarlier) : nullptr;
        if (!found)
            return false;
        const PropertyListParts::Part& part = *found;
        const std::string_view text = std::string_view(earlier->text).substr(part.at, part.size);
        if (xml.substr(at, text.size()) != text)
            return false;
        const std::string_view tag = text.substr(1);
        const std::string_view name = tag.substr(0, std::ranges::find_if_not(tag, IsLowercase) - tag.begin());
        const size_t droppedBefore = dropped.size();
        open.push(name);
        store(open[open.size() - 2], part.value, open.back());
        open.pop();
        keep({place, at, droppedBefore}, at + text.size());
        at += text.size();
        return true;
    }

    // Keeps the member that has just closed at `end`, if it is one, and was read whole.
    void keepClosed(std::optional<Member>& member, size_t end)
    {
        if (member && open.size() == 3) {
            keep(*member, end);
            member.reset();
        }
    }

    // The member was stored whole, as the last value added to a dictionary.
    void keep(const Member& member, size_t end)
    {
        if (!keepsParts || !error.empty() || dropped.size() != member.droppedBefore || !lastAdded)
            return;
        if (!kept) {
            kept = std::make_shared<PropertyListParts>();
            kept->mode = keepsWhatCanBeRead ? PropertyListMode::KeepWhatCanBeRead : PropertyListMode::Strict;
            // Room that is never written to takes no memory, and the rest is given back at the end.
            kept->text.reserve(source.size());
        }
        const size_t at = kept->text.size();
        kept->text.append(source.substr(member.at, end - member.at));
        kept->inOrder.push_back({member.place, at, end - member.at, Retained(lastAdded)});
    }

    void fail(std::string reason)
    {
        if (error.empty())
            error = std::move(reason);
        if (parser)
            xmlStopParser(parser);
    }

    // What a reference to an unknown entity or to a forbidden character costs: the value that holds it.
    void damage(std::string reason)
    {
        if (!keepsWhatCanBeRead)
            return fail(std::move(reason));
        if (!open.empty() && !open.back().holdsValues())
            open.back().damaged = true;
    }

    void note(const xmlError& problem)
    {
        if (problem.level < XML_ERR_ERROR)
            return;
        const std::string_view message = problem.message ? problem.message : "it is not XML";
        const bool aboutOneValue = problem.code == XML_ERR_UNDECLARED_ENTITY ||
                                   problem.code == XML_WAR_UNDECLARED_ENTITY || problem.code == XML_ERR_INVALID_CHAR;
        if (keepsWhatCanBeRead && aboutOneValue && !open.empty() && !open.back().holdsValues()) {
            ++forgiven;
            open.back().damaged = true;
        } else {
            fail(std::string(message.substr(0, message.find('\n'))));
        }
    }

    // Where the innermost open element goes, as it closes, such as "Papers/2/name"; empty for the root. Only a value
    // that is left out needs it, so it is put together then and not for every element.
    std::string placeOfClosing() const
    {
        std::string place;
        for (size_t depth = 1; depth + 1 < open.size(); ++depth) {
            const Element& parent = open[depth];
            const std::string member =
                parent.array ? std::to_string(parent.members) : Shown(parent.key.value_or(std::string()));
            place += (place.empty() ? "" : "/") + member;
        }
        return place;
    }

    void start(std::string_view name, bool inNamespace)
    {
        if (open.empty() != (name == "plist") || (!open.empty() && !open.back().holdsValues()))
            return fail("<" + std::string(name) + "> is out of place");
        if (open.size() > kDeepestPropertyList)
            return fail("it is nested too deeply");
        if (inNamespace)
            return fail("<" + std::string(name) + "> is of another kind of XML");

        Element& element = open.push(name);
        if (name == "array")
            element.array = Adopt(CFArrayCreateMutable());
        else if (name == "dict")
            element.dictionary = Adopt(CFDictionaryCreateMutable());
    }

    void take(std::string_view text)
    {
        if (open.empty())
            return;
        if (!open.back().holdsValues())
            open.back().text += text;
        else if (!Trimmed(text).empty())
            fail("<" + open.back().name + "> holds text");
    }

    void end()
    {
        if (!error.empty())
            return;
        if (open.size() == 1) {
            open.pop();
            return;
        }
        // Both stay where they are until the element is done with.
        Element& element = open.back();
        Element& parent = open[open.size() - 2];
        const bool damaged = element.damaged || (!marker.empty() && element.text.find(marker) != element.text.npos);
        if (element.is("key") && parent.dictionary && !parent.key) {
            parent.key = std::move(element.text);
            parent.keyDamaged = damaged;
        } else if (element.array) {
            store(parent, std::move(element.array), element);
        } else if (element.dictionary && !element.key) {
            store(parent, std::move(element.dictionary), element);
        } else if (auto leaf = damaged ? nullptr : ParseLeaf(element.name, element.text)) {
            store(parent, std::move(leaf), element);
        } else if (keepsWhatCanBeRead && !element.holdsValues() && !element.is("key")) {
            store(parent, nullptr, element);
        } else {
            fail("<" + element.name + "> is not what it should be");
        }
        open.pop();
    }

    // NULL `value` for one that is left out.
    void store(Element& parent, Ref<CFTypeRef> value, const Element& element)
    {
        if (parent.array || parent.key) {
            const bool leftOut = !value || (parent.key && parent.keyDamaged);
            // Of a key given twice the first value is kept, so that a second, empty list cannot hide the first.
            bool again = false;
            if (parent.key && !parent.keyDamaged && value) {
                // The key and the value stay where the key is there already.
                const CFTypeRef added = value.get();
                again = !CFDictionaryAddValue(parent.dictionary, std::move(*parent.key), std::move(value));
                lastAdded = again ? nullptr : added;
                if (again && !keepsWhatCanBeRead)
                    return fail("the key " + Shown(*parent.key) + " is given twice");
            }
            if (leftOut || again) {
                const std::string place = placeOfClosing();
                dropped.push_back((place.empty() ? std::string() : place + " ") + (again ? "(a second <" : "(<") +
                                  Shown(element.name) + ">)");
            }
            if (parent.array) {
                ++parent.members;
                if (value)
                    CFArrayAppendValue(parent.array, value);
            } else {
                parent.key.reset();
                parent.keyDamaged = false;
            }
        } else if (!parent.dictionary && !root && value) {
            root = std::move(value);
        } else {
            fail(value ? "<" + parent.name + "> has a value too many"
                       : "<" + element.name + "> is not what it should be");
        }
    }

    const bool keepsWhatCanBeRead;
    const bool keepsParts;
    const std::shared_ptr<const PropertyListParts> earlier;
    std::string_view source;  // what the pass of our own reads
    std::string marker;       // for bytes that cannot be read, when values may be left out
    int forgiven = 0;         // errors of the parser that cost one value each
    xmlParserCtxtPtr parser = nullptr;
    OpenElements open;
    Ref<CFTypeRef> root;
};

}  // namespace

namespace {

PropertyListReading Read(std::string_view xml, PropertyListMode mode, bool keepsParts,
                         std::shared_ptr<const PropertyListParts> earlier)
{
    Reader reader(mode, keepsParts, std::move(earlier));
    auto list = reader.read(xml);
    if (!list) {
        reader.dropped.clear();
        reader.kept = nullptr;
    }
    if (reader.kept)
        reader.kept->index();
    return {std::move(list), std::move(reader.error), std::move(reader.dropped), std::move(reader.kept)};
}

}  // namespace

PropertyListReading ReadPropertyList(std::string_view xml, PropertyListMode mode)
{
    return Read(xml, mode, false, nullptr);
}

PropertyListReading ReadPropertyListKeepingParts(std::string_view xml, PropertyListMode mode,
                                                 std::shared_ptr<const PropertyListParts> earlier)
{
    return Read(xml, mode, true, std::move(earlier));
}

CFTypeRef CFPropertyListCreateFromXMLData(std::string_view xml, std::string* error)
{
    PropertyListReading reading = ReadPropertyList(xml, PropertyListMode::Strict);
    if (error)
        *error = std::move(reading.error);
    return reading.list.leak();
}

std::string DescribeDroppedValues(std::string_view source, const std::vector<std::string>& dropped)
{
    constexpr size_t kMostNamed = 5;
    std::string places = std::string(source) + ": left out what could not be read: ";
    for (size_t index = 0; index < std::min(dropped.size(), kMostNamed); ++index)
        places += (index ? ", " : "") + dropped[index];
    if (dropped.size() > kMostNamed)
        places += " and " + std::to_string(dropped.size() - kMostNamed) + " more";
    return places;
}
