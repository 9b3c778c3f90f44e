// Keeps a field within a length and a set of characters, and says how full it is.
#pragma once

#include "platform/foundation/CFCharacterSet.h"
#include "platform/toolbox/Events.h"
#include "services/Conventions.h"

// Sent to the field after each edit.
constexpr EventType kEventInputEmpty{kEventClassPDE, 'ICno'};
constexpr EventType kEventInputTooShort{kEventClassPDE, 'ICfw'};
constexpr EventType kEventInputLongEnough{kEventClassPDE, 'ICso'};

// Once for each field. Lengths are in characters, and one below 1 is no limit; NULL allows any character.
void LimitInputLengthAndCharacters(ControlRef field, SInt32 minimumLength, SInt32 maximumLength,
                                   CFCharacterSetRef allowed = nullptr);

// How many characters may replace the selection; negative when the text is too long even without it.
SInt32 RoomInField(ControlRef field);

OSStatus LimitInputEventHandler(const Event& event);

// Of the absolute value; 1 for 0.
SInt32 CountDigits(SInt32 number);
