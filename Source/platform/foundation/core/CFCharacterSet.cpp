/*
 * Keeps sets of code points, decoded from UTF-8 first, so that a character of several bytes counts
 * as one member.
 */
#include "platform/foundation/CFCharacterSet.h"

#include <algorithm>
#include <set>

#include "platform/foundation/Text.h"
#include "platform/foundation/core/Holder.h"

using CharacterSet = Holder<CFTypeID::CharacterSet, std::set<char32_t>>;

CFMutableCharacterSetRef CFCharacterSetCreateWithCharactersInString(std::string_view characters)
{
    const std::u32string decoded = DecodeUTF8(characters);
    return new CharacterSet({decoded.begin(), decoded.end()});
}

void CFCharacterSetAddCharactersInRange(CFMutableCharacterSetRef set, char32_t first, char32_t last)
{
    // A NULL set ends the loop before its first step, and so does a `first` above `last`.
    for (char32_t character = first; set && character <= last; ++character)
        CharacterSet::Edit(set).insert(character);
}

void CFCharacterSetRemoveCharactersInString(CFMutableCharacterSetRef set, std::string_view characters)
{
    // For a NULL set the loop runs over an empty text, so Edit is never reached.
    for (const char32_t character : set ? DecodeUTF8(characters) : U"")
        CharacterSet::Edit(set).erase(character);
}

CFCharacterSetRef CFCharacterSetGetDecimalDigits()
{
    // Made at the first call and never released, which keeps the borrowed result valid for every
    // caller.
    static const CFCharacterSetRef kDigits = CFCharacterSetCreateWithCharactersInString("0123456789");
    return kDigits;
}

bool CFCharacterSetContainsAll(CFCharacterSetRef set, std::string_view text)
{
    return std::ranges::all_of(DecodeUTF8(text), [&](char32_t each) { return CharacterSet::Of(set).contains(each); });
}
