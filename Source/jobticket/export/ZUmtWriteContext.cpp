/*
 * Formats elements as text and appends them to a string that all contexts of a document share by
 * reference. The typed writers pass through `element`, which escapes the value, and `markup`,
 * which indents the line. A group writes its start tag when made and its end tag when destroyed,
 * so inner groups must go before outer ones.
 */
#include "jobticket/export/ZUmtWriteContext.h"

#include "platform/foundation/Text.h"

namespace {

const char* EntityFor(char character)
{
    switch (character) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\'':
        return "&apos;";
    case '"':
        return "&quot;";
    default:
        return nullptr;
    }
}

std::string StartTag(std::string_view tag, std::string_view syntax)
{
    std::string start = "<";
    start.append(tag);
    if (!syntax.empty())
        start.append(" syntax=\"").append(syntax).append("\"");
    // Keeps blanks in names and texts significant to an XML reader.
    if (syntax == "name" || syntax == "text")
        start.append(" xml:space=\"preserve\"");
    return start.append(">");
}

std::string EndTag(std::string_view tag)
{
    return std::string("</").append(tag).append(">\n");
}

}  // namespace

void ZUmtWriteContext::markup(std::string_view text) const
{
    document.append(tabs, '\t').append(text);
}

void ZUmtWriteContext::element(std::string_view tag, std::string_view syntax,
                               std::optional<std::string_view> value) const
{
    // Only the value is escaped; the tag and the syntax go in as they are.
    if (value)
        markup(StartTag(tag, syntax) + XMLCreateStringByEscapingEntities(*value) + EndTag(tag));
}

void ZUmtWriteContext::integer(std::string_view tag, std::optional<SInt64> value) const
{
    if (value)
        element(tag, "integer", std::to_string(*value));
}

void ZUmtWriteContext::enumeration(std::string_view tag, std::optional<SInt32> value) const
{
    if (value)
        element(tag, "enum", std::to_string(*value));
}

void ZUmtWriteContext::keyword(std::string_view tag, const char* value, std::string_view syntax) const
{
    if (value)
        element(tag, syntax, value);
}

ZUmtGroup ZUmtWriteContext::group(std::string_view tag, std::string_view syntax) const
{
    markup(StartTag(tag, syntax) + '\n');
    // Returned without a copy, so the end tag is written once. The group keeps only a view of the
    // tag, whose characters must outlive it.
    return ZUmtGroup(at(tabs + 1), tag);
}

ZUmtGroup ZUmtWriteContext::collection(std::string_view tag) const
{
    return group(tag, "collection");
}

ZUmtGroup ZUmtWriteContext::set(std::string_view tag) const
{
    return group(tag, "1setOf");
}

ZUmtGroup::~ZUmtGroup()
{
    // The group stands one tab deeper than its start tag, hence the step back.
    at(tabs - 1).markup(EndTag(groupTag));
}

std::string XMLCreateStringByEscapingEntities(std::string_view text)
{
    std::string escaped;
    // Each character is replaced once, so the ampersand of an inserted entity is not escaped
    // again.
    for (const char character : DropCharactersForbiddenInXML(text)) {
        if (const char* entity = EntityFor(character))
            escaped += entity;
        else
            escaped += character;
    }
    return escaped;
}

std::optional<std::string> CutName(std::optional<std::string> name, size_t size)
{
    if (name)
        name->resize(FirstBytes(*name, size).size());
    return name;
}
