// Sets of characters.
#pragma once

#include <string_view>

#include "platform/foundation/CFBase.h"

using CFCharacterSetRef = const CFTypeOf<CFTypeID::CharacterSet>*;
using CFMutableCharacterSetRef = CFTypeOf<CFTypeID::CharacterSet>*;

CFMutableCharacterSetRef CFCharacterSetCreateWithCharactersInString(std::string_view characters);
// From `first` to `last`, both included.
void CFCharacterSetAddCharactersInRange(CFMutableCharacterSetRef set, char32_t first, char32_t last);
void CFCharacterSetRemoveCharactersInString(CFMutableCharacterSetRef set, std::string_view characters);

// "0" to "9"; borrowed.
CFCharacterSetRef CFCharacterSetGetDecimalDigits();

// True for an empty text.
bool CFCharacterSetContainsAll(CFCharacterSetRef set, std::string_view text);
