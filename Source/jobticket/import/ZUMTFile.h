// A job ticket file as a tree of elements. The file may come from anyone.
#pragma once

#include <libxml/tree.h>

#include <memory>

#include "jobticket/import/DeviceProfile.h"

// Every call accepts NULL, for an element that is missing.
using ZUMTNode = const xmlNode*;

// Why a file is not read, in words that a user can act on.
enum class ZUMTFileProblem { None, Unreadable, NotXML, TooDeep, HasEntities, NotJobTicket };

class ZUMTFile {
public:
    // Reads that one local file and nothing that it refers to.
    explicit ZUMTFile(const std::string& path);

    // NULL when the file is unreadable, is not XML, has entities of its own or is no job ticket.
    ZUMTNode root() const { return error.empty() ? xmlDocGetRootElement(document.get()) : nullptr; }
    // In the words of the system or of libxml2.
    const std::string& reason() const { return error; }
    ZUMTFileProblem problem() const { return kind; }

private:
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document{nullptr, xmlFreeDoc};
    std::string error;
    ZUMTFileProblem kind = ZUMTFileProblem::None;
};

// The first element, in document order, at a path such as ".media-col.media-size" below `parent`.
ZUMTNode ZUMTImportGetNode(ZUMTNode parent, std::string_view path);
// That element and the elements after it.
std::vector<ZUMTNode> ZUMTImportGetMembers(ZUMTNode parent, std::string_view path);

SyntaxCategory ZUMTImportGetNodeSyntax(ZUMTNode node);

// Nothing for an empty element. Valid as long as the file is.
std::optional<std::string_view> ZUMTImportGetNodeText(ZUMTNode node);
// The number at the start of the text, 0 when there is none; nothing without a text, or beyond 32 bits.
std::optional<SInt32> ZUMTImportGetNodeInteger(ZUMTNode node);
