/*
 * Reads a job ticket file into a libxml2 tree and answers lookups in it. Constructing a ZUMTFile
 * runs a short-lived Parser, which reads and parses the bytes and writes the first failure into
 * the file's own error and kind; a non-empty error makes root() NULL. The free functions then walk
 * the tree by dotted paths and give an element's siblings, syntax category, text or number. They
 * accept NULL, so lookups can be chained without checks in between.
 */
#include "jobticket/import/ZUMTFile.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/system/Files.h"

namespace {

std::string_view View(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

// libxml2 gets bytes and never the path, which it would take for a URL. They are read as every outside file is: only a
// regular file of a sane size, looked at before it is opened.
class Parser {
public:
    Parser(const std::string& path, std::string& firstError, ZUMTFileProblem& firstProblem)
        : error(firstError), kind(firstProblem)
    {
        std::error_code refusal;
        if (auto contents = ReadFile(path, &refusal))
            bytes = std::move(*contents);
        else
            fail(ZUMTFileProblem::Unreadable, refusal.message());
        // The handler holds `this`, so a Parser must not move or be copied before its destructor
        // puts the earlier handler back.
        xmlSetStructuredErrorFunc(this, [](void* self, auto* problem) { static_cast<Parser*>(self)->note(*problem); });
    }
    Parser(const Parser&) = delete;

    ~Parser() { xmlSetStructuredErrorFunc(earlierContext, earlierHandler); }

    xmlDoc* parse()
    {
        const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
        if (!context || !error.empty())
            return nullptr;

        // A few kilobytes of entities can stand for gigabytes.
        const auto refuseEntity = [](void* parsing, auto...) {
            // `_private` leads from the parser context, which is all the callback gets, back to
            // this Parser. The reason is recorded before the stop, so no error raised by stopping
            // can take its place.
            static_cast<Parser*>(static_cast<xmlParserCtxt*>(parsing)->_private)
                ->fail(ZUMTFileProblem::HasEntities, "it has entities of its own");
            xmlStopParser(static_cast<xmlParserCtxt*>(parsing));
        };
        context->_private = this;
        context->sax->entityDecl = refuseEntity;
        context->sax->unparsedEntityDecl = refuseEntity;
        context->sax->reference = refuseEntity;

        // CDATA arrives as plain text nodes, which is what FirstText looks for. Without the
        // recover option, malformed XML yields no tree.
        return xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_COMPACT);
    }

private:
    void note(const xmlError& problem)
    {
        const std::string_view message = problem.message ? problem.message : "it is not XML";
        // libxml2 gives up on an element below this depth.
        const auto* parsing = static_cast<const xmlParserCtxt*>(problem.ctxt);
        const bool isTooDeep = parsing && parsing->nameNr >= static_cast<int>(xmlParserMaxDepth);
        if (problem.level == XML_ERR_FATAL)
            fail(isTooDeep ? ZUMTFileProblem::TooDeep : ZUMTFileProblem::NotXML, message.substr(0, message.find('\n')));
    }

    void fail(ZUMTFileProblem problem, std::string_view reason)
    {
        if (error.empty()) {
            error = reason;
            kind = problem;
        }
    }

    // These initializers run before the constructor's body installs the new handler, so they still
    // see the earlier one.
    void* const earlierContext = xmlStructuredErrorContext;
    const xmlStructuredErrorFunc earlierHandler = xmlStructuredError;
    std::string& error;
    ZUMTFileProblem& kind;
    std::string bytes;
};

// Without measuring the element's name first: most names differ in their first letters.
bool HasName(ZUMTNode node, std::string_view name)
{
    const auto* own = reinterpret_cast<const char*>(node->name);
    // `name` is a slice of a path with no terminator of its own. For "media" against an element
    // "media-col" the first five characters agree, but own[5] is '-', so they do not match.
    return own && !name.empty() && *own == name.front() && std::strncmp(own, name.data(), name.size()) == 0 &&
           own[name.size()] == '\0';
}

std::optional<std::string_view> FirstText(const xmlNode* children)
{
    return children && children->type == XML_TEXT_NODE ? std::optional(View(children->content)) : std::nullopt;
}

}  // namespace

ZUMTFile::ZUMTFile(const std::string& path)
{
    document.reset(Parser(path, error, kind).parse());
    if (error.empty() && (!root() || View(root()->name) != "zumt")) {
        error = "it is not a job ticket";
        kind = ZUMTFileProblem::NotJobTicket;
    }
}

ZUMTNode ZUMTImportGetNode(ZUMTNode parent, std::string_view path)
{
    if (!parent || path.empty())
        return parent;

    // For ".media-col.media-size", end is 10, the name is "media-col" and ".media-size" is left
    // for the next level. At the last name end is the path's size, and the empty rest returns the
    // child itself.
    const size_t end = std::min(path.find('.', 1), path.size());
    const std::string_view name = path.substr(1, end - 1);
    for (ZUMTNode child = parent->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !HasName(child, name))
            continue;
        // A child that lacks the rest of the path does not end the search; the next sibling of the
        // same name is tried.
        if (ZUMTNode found = ZUMTImportGetNode(child, path.substr(end)))
            return found;
    }
    return nullptr;
}

std::vector<ZUMTNode> ZUMTImportGetMembers(ZUMTNode parent, std::string_view path)
{
    std::vector<ZUMTNode> members;
    // The siblings are taken whatever their names are; only the first has to match the path.
    for (ZUMTNode node = ZUMTImportGetNode(parent, path); node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE)
            members.push_back(node);
    }
    return members;
}

SyntaxCategory ZUMTImportGetNodeSyntax(ZUMTNode node)
{
    const xmlAttr* attribute = node ? node->properties : nullptr;
    while (attribute && View(attribute->name) != "syntax")
        attribute = attribute->next;

    const auto syntax = FirstText(attribute ? attribute->children : nullptr);
    if (syntax == "keyword" || syntax == "mimeMediaType" || syntax == "enum")
        return SyntaxCategory::Keyword;
    if (syntax == "name" || syntax == "uri" || syntax == "text")
        return SyntaxCategory::Name;
    return syntax == "integer" ? SyntaxCategory::Number : SyntaxCategory::Unknown;
}

std::optional<std::string_view> ZUMTImportGetNodeText(ZUMTNode node)
{
    return FirstText(node ? node->children : nullptr);
}

std::optional<SInt32> ZUMTImportGetNodeInteger(ZUMTNode node)
{
    const auto text = ZUMTImportGetNodeText(node);
    if (!text)
        return std::nullopt;
    // Text beyond the range of long long comes back as its largest or smallest value, which the
    // 32-bit check below also refuses.
    const long long number = std::strtoll(std::string(*text).c_str(), nullptr, 10);
    return std::in_range<SInt32>(number) ? std::optional(static_cast<SInt32>(number)) : std::nullopt;
}
