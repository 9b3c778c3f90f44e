/*
 * Reads the words of a step and resolves them against what is in front. SplitWords consumes a line
 * from its head through helpers that shorten the same view, so each goes on where the last one
 * stopped. Controls are named by ID or command, and items also by position, localisation key or
 * text. Words that name nothing end in a Refusal that repeats them.
 */
#include "driver/Words.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "driver/Refusal.h"
#include "driver/inspection/Screen.h"
#include "host/Installation.h"
#include "platform/foundation/CFBundle.h"
#include "platform/foundation/Ref.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/Controls.h"

namespace {

constexpr std::string_view kCommandPrefix = "cmd:";
constexpr std::string_view kBlanks = " \t\r";

// Each character is consumed through here, so an open quote or a trailing backslash is refused
// instead of being read past the end.
char Take(std::string_view& rest)
{
    if (rest.empty())
        throw Refusal("the line ends inside quotes or after a backslash");
    const char first = rest.front();
    rest.remove_prefix(1);
    return first;
}

std::string TakeQuoted(std::string_view& rest, char quote)
{
    std::string text;
    for (char each = Take(rest); each != quote; each = Take(rest)) {
        // Inside double quotes a backslash escapes only these four characters and otherwise stays:
        // "a\nb" keeps its backslash, "a\"b" loses it. Inside single quotes it is always an
        // ordinary character.
        const bool escapes = quote == '"' && each == '\\' && rest.find_first_of("\"\\$`") == 0;
        text += escapes ? Take(rest) : each;
    }
    return text;
}

std::string TakeWord(std::string_view& rest)
{
    std::string word;
    // Quotes do not end a word: a"b c"d is the one word ab cd. A pair of quotes with nothing
    // inside gives an empty word, which is how a step passes an empty text.
    while (!rest.empty() && rest.find_first_of(kBlanks) != 0) {
        const char each = Take(rest);
        if (each == '"' || each == '\'')
            word += TakeQuoted(rest, each);
        else
            word += each == '\\' ? Take(rest) : each;
    }
    return word;
}

std::optional<FourCharCode> CommandIn(std::string_view word)
{
    if (!word.starts_with(kCommandPrefix))
        return std::nullopt;
    return FourCharCodeFromString(word.substr(kCommandPrefix.size()));
}

ControlID ControlIDIn(const std::string& word)
{
    const size_t colon = word.rfind(':');
    // A missing colon is npos, which is larger than any code, so this one test refuses it together
    // with a signature of more than four characters.
    if (colon > sizeof(FourCharCode))
        throw Refusal('"' + word + "\" is neither SIGN:number nor cmd:code");
    return {FourCharCodeFromString(word.substr(0, colon)), NumberIn(word.substr(colon + 1))};
}

// 0 when no item matches.
template <class Test>
SInt32 PositionOf(const std::vector<MenuItem>& items, Test matches)
{
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? 0 : found - items.begin() + 1;
}

// The first form that fits decides: a word that starts with "@" or "cmd:" is never compared with
// the texts. A translated key goes before a literal text. The position after "@" is not checked
// here but in ItemNamed.
SInt32 FindItem(const std::string& word, const std::vector<MenuItem>& items)
{
    if (word.starts_with('@'))
        return NumberIn(word.substr(1));
    if (const auto command = CommandIn(word))
        return PositionOf(items, [&](const MenuItem& item) { return item.command == *command; });
    if (const SInt32 position = PositionOf(items, [&](const MenuItem& item) { return IsTranslation(word, item.text); }))
        return position;
    return PositionOf(items, [&](const MenuItem& item) { return item.text == word; });
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    for (;;) {
        // When only blanks are left the search gives npos, and the minimum then removes the whole
        // rest.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        // Looked at only where a word would begin, so a#b is a word and a #b is a followed by a
        // comment.
        if (line.empty() || line.front() == '#')
            return words;
        words.push_back(TakeWord(line));
    }
}

SInt32 NumberIn(const std::string& word)
{
    SInt32 number = 0;
    const char* end = word.data() + word.size();
    // The whole word must be used up, so "12x" is refused, as are an empty word, a leading plus
    // and a number too large for the type.
    if (const auto result = std::from_chars(word.data(), end, number); result.ec != std::errc() || result.ptr != end)
        throw Refusal('"' + word + "\" is not a number");
    return number;
}

ControlRef ControlNamed(const std::string& word)
{
    const auto command = CommandIn(word);
    // A command word leaves the ID empty, and the filter below then compares commands alone.
    const ControlID id = command ? ControlID() : ControlIDIn(word);

    std::vector<ControlRef> found = ControlsOf(WindowInFront());
    std::erase_if(found, [&](ControlRef each) {
        return command ? GetControlCommandID(each) != *command : GetControlID(each) != id;
    });
    if (found.empty())
        throw Refusal("there is no " + word + " in the window \"" + FrontTitle() + '"');
    const auto visible = std::ranges::find_if(found, IsControlVisible);
    // Several controls may share a name. A hidden one is returned only if none is visible, and it
    // is left to the caller to refuse it.
    return visible == found.end() ? found.front() : *visible;
}

std::string NameOf(ControlRef control)
{
    // An ID number of 0 counts as no ID. The command comes next, and the position in the window is
    // the last resort.
    if (const ControlID id = GetControlID(control); id.id != 0)
        return FourCharCodeToString(id.signature) + ':' + std::to_string(id.id);
    if (const FourCharCode command = GetControlCommandID(control))
        return std::string(kCommandPrefix) + FourCharCodeToString(command);
    const Rect bounds = GetControlBounds(control);
    return "the control at " + std::to_string(bounds.left) + ", " + std::to_string(bounds.top);
}

SInt32 ItemNamed(const std::string& word, const std::vector<MenuItem>& items)
{
    // FindItem gives 0 for no match, and "@9" among three items lies past the end; both are
    // refused with a list of what there is.
    if (const SInt32 position = FindItem(word, items); position >= 1 && position <= std::ssize(items))
        return position;

    std::string texts;
    for (const MenuItem& item : items)
        texts += (texts.empty() ? "\"" : ", \"") + item.text + '"';
    throw Refusal("there is no item \"" + word + "\" among " + (texts.empty() ? "none" : texts));
}

bool IsTranslation(const std::string& key, const std::string& text)
{
    // An empty text matches no key, even if a bundle's string is empty.
    return !text.empty() && std::ranges::any_of(kKnownExtensions, [&](const KnownExtension& extension) {
        return CFBundleGetLocalizedString(Adopt(CFBundleCreate(BundlePath(extension))), key, {}) == text;
    });
}
