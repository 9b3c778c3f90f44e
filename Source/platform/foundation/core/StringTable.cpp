#include "platform/foundation/core/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

void SkipPast(std::string_view& text, std::string_view end)
{
    const size_t position = text.find(end);
    text.remove_prefix(position == text.npos ? text.size() : position + end.size());
}

char Unescaped(char letter)
{
    const size_t index = std::string_view("nrt").find(letter);
    return index == std::string_view::npos ? letter : "\n\r\t"[index];
}

// From just after the opening quote.
std::string TakeQuoted(std::string_view& text)
{
    std::string quoted;
    size_t index = 0;
    for (; index < text.size() && text[index] != '"'; ++index) {
        if (text[index] != '\\' || index + 1 == text.size()) {
            quoted += text[index];
            continue;
        }
        quoted += Unescaped(text[++index]);
    }
    text.remove_prefix(std::min(index + 1, text.size()));
    return quoted;
}

}  // namespace

StringTable ParseStringTable(std::string_view text)
{
    StringTable table;
    std::vector<std::string> entry;
    while (!text.empty()) {
        const char next = text.front();
        text.remove_prefix(1);
        if (next == '"') {
            entry.push_back(TakeQuoted(text));
        } else if (next == '/') {
            const bool isBlock = text.starts_with('*');
            text.remove_prefix(isBlock);
            SkipPast(text, isBlock ? "*/" : "\n");
        } else if (next == ';') {
            if (entry.size() == 2)
                table.insert_or_assign(std::move(entry[0]), std::move(entry[1]));
            entry.clear();
        }
    }
    return table;
}
