// Text, which everywhere outside a stored CFString is UTF-8 in a std::string. A character is a Unicode code point.
#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"

bool IsASCII(std::string_view text);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUTF8(std::string_view text);
std::string EncodeUTF8(std::u32string_view characters);

SInt32 CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, SInt32 count);
// The longest start of `text` that fits `size` bytes and ends between two characters.
std::string_view FirstBytes(std::string_view text, size_t size);

// Two texts that differ only in case fold to the same text.
std::string FoldCase(std::string_view text);
// Negative, zero or positive; by code point after folding, whatever the locale.
int CompareIgnoringCase(std::string_view one, std::string_view other);

// The decimal integer at the start of `text`, after blanks: 0 when there is none, the nearest limit when too large.
SInt32 LeadingInteger(std::string_view text);

// Whether XML 1.0 allows the character, written or by a reference.
bool IsAllowedInXML(char32_t character);
// Without the characters that XML 1.0 forbids.
std::string DropCharactersForbiddenInXML(std::string_view text);
void AppendCharactersAllowedInXML(std::string& to, std::string_view text);
// Each byte that is not UTF-8, and each character that XML 1.0 forbids, becomes `marker`.
std::string MarkCharactersForbiddenInXML(std::string_view text, std::string_view marker);

std::string FourCharCodeToString(FourCharCode code);
// Shorter texts are filled up with blanks.
FourCharCode FourCharCodeFromString(std::string_view text);

enum class TextEncoding { UTF8, MacRoman, ISOLatin1, ISOLatin2, ISOLatin5, ShiftJIS };

std::string ConvertToUTF8(std::string_view bytes, TextEncoding encoding);
// Characters that the encoding lacks become "?".
std::string ConvertFromUTF8(std::string_view text, TextEncoding encoding);
