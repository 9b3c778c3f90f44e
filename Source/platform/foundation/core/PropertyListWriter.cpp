#include <QByteArray>
#include <QDateTime>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"

namespace {

constexpr char kProlog[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
)";

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char each : DropCharactersForbiddenInXML(text)) {
        switch (each) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '\r':  // which a parser would turn into a line feed
            escaped += "&#13;";
            break;
        default:
            escaped += each;
        }
    }
    return escaped;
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

    std::string xml = kProlog;

private:
    bool line(size_t depth, std::string_view text)
    {
        xml.append(depth, '\t').append(text) += '\n';
        return true;
    }

    bool element(size_t depth, std::string_view name, std::string_view text)
    {
        return line(depth, Format("<%@>%@</%@>", name, text, name));
    }

    bool writeArray(CFArrayRef array, size_t depth)
    {
        line(depth, "<array>");
        for (const auto& member : CFArrayGetValues(array)) {
            if (!write(member, depth + 1))
                return false;
        }
        return line(depth, "</array>");
    }

    bool writeDictionary(CFDictionaryRef dictionary, size_t depth)
    {
        line(depth, "<dict>");
        for (const auto& [key, value] : CFDictionaryGetEntries(dictionary)) {
            element(depth + 1, "key", Escaped(key));
            if (!write(value, depth + 1))
                return false;
        }
        return line(depth, "</dict>");
    }

    bool writeLeaf(CFTypeRef value, size_t depth)
    {
        if (const auto string = CFCast<CFStringRef>(value))
            return element(depth, "string", Escaped(CFStringGetUTF8(string)));
        if (const auto boolean = CFCast<CFBooleanRef>(value))
            return line(depth, CFBooleanGetValue(boolean) ? "<true/>" : "<false/>");
        if (const auto number = CFCast<CFNumberRef>(value)) {
            return CFNumberIsFloatType(number) ? element(depth, "real", Format("%@", *CFNumberGetReal(number)))
                                               : element(depth, "integer", Format("%d", *CFNumberGetInteger(number)));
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
