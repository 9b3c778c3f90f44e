// Writes property lists as XML. Every piece goes straight into the output, since a stored file is written whole at
// every change, however small.
#include <QByteArray>
#include <QDateTime>

#include <charconv>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/core/PropertyListProlog.h"

namespace {

// A byte that stands for itself in a text.
constexpr bool IsPlain(char byte)
{
    return (byte >= ' ' && byte < 0x7F && byte != '&' && byte != '<' && byte != '>') || byte == '\t' || byte == '\n';
}

// Empty for a byte that no entity stands for.
constexpr std::string_view EntityFor(char byte)
{
    switch (byte) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\r':  // which a parser would turn into a line feed
        return "&#13;";
    default:
        return {};
    }
}

class Writer {
public:
    // False for what a property list cannot carry.
    bool write(CFTypeRef value, size_t depth)
    {
        if (!value || depth >= kDeepestPropertyList)
            return false;
        if (const auto array = CFCast<CFArrayRef>(value))
            return writeArray(array, depth);
        if (const auto dictionary = CFCast<CFDictionaryRef>(value))
            return writeDictionary(dictionary, depth);
        return writeLeaf(value, depth);
    }

    std::string xml = std::string(kPropertyListDeclaration) + '\n' + std::string(kPropertyListDocumentType) +
                      "\n<plist version=\"1.0\">\n";

private:
    void line(size_t depth, std::string_view text) { xml.append(depth, '\t').append(text) += '\n'; }

    void open(size_t depth, std::string_view tag) { xml.append(depth, '\t').append(tag); }

    void text(std::string_view text)
    {
        while (!text.empty()) {
            const size_t plain = std::ranges::find_if_not(text, IsPlain) - text.begin();
            xml.append(text.substr(0, plain));
            text.remove_prefix(plain);
            if (text.empty())
                break;
            if (const std::string_view entity = EntityFor(text.front()); !entity.empty()) {
                xml += entity;
                text.remove_prefix(1);
                continue;
            }
            // Characters beyond ASCII, and those that XML forbids, up to the next byte of either kind above, which is
            // ASCII and so never inside a character of several bytes.
            const auto isOther = [](char byte) { return !IsPlain(byte) && EntityFor(byte).empty(); };
            const size_t other = std::ranges::find_if_not(text, isOther) - text.begin();
            AppendCharactersAllowedInXML(xml, text.substr(0, other));
            text.remove_prefix(other);
        }
    }

    void close(std::string_view tag) { xml.append(tag) += '\n'; }

    bool element(size_t depth, std::string_view name, std::string_view plainText)
    {
        open(depth, "<");
        xml.append(name).append(">").append(plainText).append("</").append(name);
        close(">");
        return true;
    }

    bool writeArray(CFArrayRef array, size_t depth)
    {
        line(depth, "<array>");
        for (const auto& member : CFArrayGetValues(array)) {
            if (!write(member, depth + 1))
                return false;
        }
        line(depth, "</array>");
        return true;
    }

    bool writeDictionary(CFDictionaryRef dictionary, size_t depth)
    {
        line(depth, "<dict>");
        for (const auto& [key, value] : CFDictionaryGetEntries(dictionary)) {
            open(depth + 1, "<key>");
            text(key);
            close("</key>");
            if (!write(value, depth + 1))
                return false;
        }
        line(depth, "</dict>");
        return true;
    }

    // The shortest digits that read back as the same number, whatever the locale.
    bool writeNumber(size_t depth, std::string_view name, auto value)
    {
        char digits[64];
        return element(depth, name, {digits, std::to_chars(digits, std::end(digits), value).ptr});
    }

    bool writeLeaf(CFTypeRef value, size_t depth)
    {
        if (const auto string = CFCast<CFStringRef>(value)) {
            open(depth, "<string>");
            text(CFStringGetUTF8(string));
            close("</string>");
            return true;
        }
        if (const auto boolean = CFCast<CFBooleanRef>(value)) {
            line(depth, CFBooleanGetValue(boolean) ? "<true/>" : "<false/>");
            return true;
        }
        if (const auto number = CFCast<CFNumberRef>(value)) {
            return CFNumberIsFloatType(number) ? writeNumber(depth, "real", *CFNumberGetReal(number))
                                               : writeNumber(depth, "integer", *CFNumberGetInteger(number));
        }
        if (const auto data = CFCast<CFDataRef>(value)) {
            const auto bytes = CFDataGetBytes(data);
            const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
            return element(depth, "data", raw.toBase64().toStdString());
        }
        if (const auto date = CFCast<CFDateRef>(value)) {
            const QString text = QDateTime::fromSecsSinceEpoch(CFDateGetSeconds(date), Qt::UTC).toString(Qt::ISODate);
            return !text.isEmpty() && element(depth, "date", text.toStdString());
        }
        return false;
    }
};

}  // namespace

std::string CFPropertyListCreateXMLData(CFTypeRef list)
{
    Writer writer;
    return writer.write(list, 0) ? std::move(writer.xml) + "</plist>\n" : "";
}
