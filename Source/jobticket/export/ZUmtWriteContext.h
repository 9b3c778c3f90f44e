// Appends the lines of a ZUMT job ticket to a document in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Types.h"

class ZUmtGroup;

// A place in the document: its end, at some indentation. Peers may rely on the exact bytes, and the format does not
// always indent by nesting, so a writer can name the number of tabs with `at`.
class ZUmtWriteContext {
public:
    // That of a job template attribute.
    static constexpr size_t kAttributeTabs = 2;

    explicit ZUmtWriteContext(std::string& whole, size_t indentation = kAttributeTabs)
        : document(whole), tabs(indentation)
    {}

    ZUmtWriteContext at(size_t indentation) const { return ZUmtWriteContext(document, indentation); }

    // Indented, but otherwise as it is.
    void markup(std::string_view text) const;

    // One line each, and nothing for a value that is not given. Values are escaped here.
    void element(std::string_view tag, std::string_view syntax, std::optional<std::string_view> value) const;
    void integer(std::string_view tag, std::optional<SInt64> value) const;
    void enumeration(std::string_view tag, std::optional<SInt32> value) const;
    void keyword(std::string_view tag, const char* value, std::string_view syntax = "keyword") const;
    void name(std::string_view tag, std::optional<std::string_view> value) const { element(tag, "name", value); }
    void text(std::string_view tag, std::optional<std::string_view> value) const { element(tag, "text", value); }

    // An empty syntax writes no attribute.
    [[nodiscard]] ZUmtGroup group(std::string_view tag, std::string_view syntax = {}) const;
    [[nodiscard]] ZUmtGroup collection(std::string_view tag) const;
    [[nodiscard]] ZUmtGroup set(std::string_view tag) const;

protected:
    std::string& document;
    size_t tabs;
};

// The inside of an element, one tab deeper. The end tag is written when this goes.
class ZUmtGroup : public ZUmtWriteContext {
public:
    ZUmtGroup(const ZUmtGroup&) = delete;
    ~ZUmtGroup();

private:
    friend class ZUmtWriteContext;
    ZUmtGroup(const ZUmtWriteContext& inside, std::string_view name) : ZUmtWriteContext(inside), groupTag(name) {}

    std::string_view groupTag;
};

// Also drops the characters that XML cannot carry at all.
std::string XMLCreateStringByEscapingEntities(std::string_view text);

// A name cut to `size` bytes, between two characters.
std::optional<std::string> CutName(std::optional<std::string> name, size_t size);
