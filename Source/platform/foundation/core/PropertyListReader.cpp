// Reads a property list as libxml2 streams it past, without building a document first.
#include <libxml/parser.h>

#include <QByteArray>
#include <QDateTime>

#include <charconv>
#include <vector>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/CFValues.h"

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
    const std::string_view word = Trimmed(text);
    if (element == "string")
        return Adopt(CFStringCreate(text));
    if (element == "data")
        return ParseData(text);
    if ((element == "true" || element == "false") && word.empty())
        return Retained(CFBooleanGet(element == "true"));
    if (const auto integer = element == "integer" ? ParseWhole<SInt64>(word) : std::nullopt)
        return Adopt(CFNumberCreateWithInteger(*integer));
    if (const auto real = element == "real" ? ParseWhole<double>(word) : std::nullopt)
        return Adopt(CFNumberCreateWithReal(*real));
    if (element == "date") {
        if (const auto date = QDateTime::fromString(QString::fromStdString(std::string(word)), Qt::ISODate);
            date.isValid())
            return Adopt(CFDateCreate(date.toSecsSinceEpoch()));
    }
    return nullptr;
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
    // NULL, with `error` set, when the text is no property list.
    Ref<CFTypeRef> read(std::string_view xml)
    {
        xmlSAXHandler events{};
        events.initialized = XML_SAX2_MAGIC;
        events.startElementNs = [](void* self, const xmlChar* name, auto...) { Of(self).start(View(name)); };
        events.endElementNs = [](void* self, const xmlChar*, const xmlChar*, const xmlChar*) { Of(self).end(); };
        events.characters = events.ignorableWhitespace =
            events.cdataBlock = [](void* self, const xmlChar* text, int size) {
                Of(self).take({reinterpret_cast<const char*>(text), static_cast<size_t>(size)});
            };
        events.entityDecl = [](void* self, auto...) { Of(self).fail("it declares entities"); };
        events.serror = [](void* self, auto* problem) {
            const std::string_view message = problem->message ? problem->message : "it is not XML";
            if (problem->level >= XML_ERR_ERROR && Of(self).error.empty())
                Of(self).error = message.substr(0, message.find('\n'));
        };

        const Silence silence;
        parser = xmlCreatePushParserCtxt(&events, this, nullptr, 0, nullptr);
        xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_HUGE);
        for (size_t offset = 0; offset < xml.size() && error.empty(); offset += kChunkSize) {
            const std::string_view chunk = xml.substr(offset, kChunkSize);
            xmlParseChunk(parser, chunk.data(), static_cast<int>(chunk.size()), false);
        }
        xmlParseChunk(parser, nullptr, 0, true);
        if (error.empty() && (!parser->wellFormed || !root))
            error = "it is empty or incomplete";
        xmlFreeDoc(parser->myDoc);
        xmlFreeParserCtxt(parser);
        return error.empty() ? root : nullptr;
    }

    std::string error;

private:
    static constexpr size_t kChunkSize = 1 << 20;

    struct Element {
        std::string name;
        std::string text = {};
        Ref<CFMutableArrayRef> array = {};
        Ref<CFMutableDictionaryRef> dictionary = {};
        std::optional<std::string> key = {};  // that still waits for its value

        bool holdsValues() const { return array || dictionary || name == "plist"; }
    };

    static Reader& Of(void* self) { return *static_cast<Reader*>(self); }
    static std::string_view View(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

    void fail(std::string reason)
    {
        if (error.empty())
            error = std::move(reason);
        xmlStopParser(parser);
    }

    void start(std::string_view name)
    {
        if (open.empty() != (name == "plist") || (!open.empty() && !open.back().holdsValues()))
            return fail("<" + std::string(name) + "> is out of place");
        if (open.size() > kDeepestPropertyList)
            return fail("it is nested too deeply");

        Element& element = open.emplace_back(Element{std::string(name)});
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
        Element element = std::move(open.back());
        open.pop_back();
        if (open.empty())
            return;

        Element& parent = open.back();
        if (element.name == "key" && parent.dictionary && !parent.key)
            parent.key = std::move(element.text);
        else if (element.array)
            store(parent, element.array);
        else if (element.dictionary && !element.key)
            store(parent, element.dictionary);
        else if (const auto leaf = ParseLeaf(element.name, element.text))
            store(parent, leaf);
        else
            fail("<" + element.name + "> is not what it should be");
    }

    void store(Element& parent, CFTypeRef value)
    {
        if (parent.array)
            CFArrayAppendValue(parent.array, value);
        else if (parent.key)
            CFDictionarySetValue(parent.dictionary, *std::exchange(parent.key, std::nullopt), value);
        else if (!parent.dictionary && !root)
            root = Retained(value);
        else
            fail("<" + parent.name + "> has a value too many");
    }

    xmlParserCtxtPtr parser = nullptr;
    std::vector<Element> open;
    Ref<CFTypeRef> root;
};

}  // namespace

CFTypeRef CFPropertyListCreateFromXMLData(std::string_view xml, std::string* error)
{
    Reader reader;
    auto list = reader.read(xml);
    if (error)
        *error = reader.error;
    return list.leak();
}
