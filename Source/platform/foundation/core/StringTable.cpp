#include "platform/foundation/core/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

void SkipPast(std::string_view& text, std::string_view end)
{
    const size_t position = text.find(end);
    text.remove_prefix(position == text.npos ? text.size() : position + end.size());
}

// Where the first letter that `isMark` picks lies in `text`, or its size. This is the inner loop of reading a table
// that every extension reads at start: unlike find_first_of, it makes no call for each letter.
template <class Test>
size_t FirstOf(std::string_view text, Test isMark)
{
    return std::ranges::find_if(text, isMark) - text.begin();
}

char Unescaped(char letter)
{
    const size_t index = std::string_view("nrt").find(letter);
    return index == std::string_view::npos ? letter : "\n\r\t"[index];
}

// From just after the opening quote. A backslash escapes the letter after it; the text's last one stands for itself.
std::string TakeQuoted(std::string_view& text)
{
    std::string quoted;
    while (!text.empty()) {
        const size_t stop = FirstOf(text, [](char letter) { return letter == '"' || letter == '\\'; });
        if (stop == text.size()) {
            quoted += text;
            text = {};
            break;
        }
        quoted += text.substr(0, stop);
        const char mark = text[stop];
        text.remove_prefix(stop + 1);
        if (mark == '"')
            break;
        if (text.empty()) {
            quoted += mark;
            break;
        }
        quoted += Unescaped(text.front());
        text.remove_prefix(1);
    }
    return quoted;
}

}  // namespace

StringTable ParseStringTable(std::string_view text)
{
    StringTable table;
    std::vector<std::string> entry;
    // Whatever lies outside quotes and comments, other than the semicolon that ends an entry, means nothing.
    const auto isMark = [](char letter) { return letter == '"' || letter == '/' || letter == ';'; };
    for (size_t at; (at = FirstOf(text, isMark)) != text.size();) {
        const char next = text[at];
        text.remove_prefix(at + 1);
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
