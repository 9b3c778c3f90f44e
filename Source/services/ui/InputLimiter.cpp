/*
 * Refuses typing that would break a field's limits, and reports after each accepted key how full
 * the field is. The limits are stored as properties of the field, and the handler reads them again
 * at each key.
 */
#include "services/ui/InputLimiter.h"

#include "platform/foundation/Ref.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/Alerts.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/TextFields.h"

namespace {

constexpr ControlPropertyKey kMaximumLengthProperty{kPDESignature, 'Qlen'};
constexpr ControlPropertyKey kMinimumLengthProperty{kPDESignature, 'Qmln'};
constexpr ControlPropertyKey kAllowedCharactersProperty{kPDESignature, 'Qchr'};

void SetLimit(ControlRef field, ControlPropertyKey property, SInt32 length)
{
    // A missing property means no limit: readers then fall back to a minimum of 1 and a maximum of
    // INT32_MAX.
    if (length < 1)
        RemoveControlProperty(field, property);
    else
        SetControlIntegerProperty(field, property, length);
}

bool Accepts(ControlRef field, std::string_view typed)
{
    const auto allowed = static_cast<CFCharacterSetRef>(GetControlPointerProperty(field, kAllowedCharactersProperty));
    return CountCharacters(typed) <= RoomInField(field) && (!allowed || CFCharacterSetContainsAll(allowed, typed));
}

EventType FullnessOf(ControlRef field)
{
    const SInt32 length = CountCharacters(GetControlText(field));
    if (length == 0)
        return kEventInputEmpty;
    // With a minimum of 3, one or two characters are too short and three are long enough.
    return length < GetControlIntegerProperty(field, kMinimumLengthProperty).value_or(1) ? kEventInputTooShort
                                                                                         : kEventInputLongEnough;
}

}  // namespace

void LimitInputLengthAndCharacters(ControlRef field, SInt32 minimumLength, SInt32 maximumLength,
                                   CFCharacterSetRef allowed)
{
    SetLimit(field, kMinimumLengthProperty, minimumLength);
    SetLimit(field, kMaximumLengthProperty, maximumLength);
    SetControlPointerProperty(field, kAllowedCharactersProperty, allowed);
    // The handler lives as long as the field, and keeps the set alive for it.
    InstallEventHandler(field, {kEventTextInputUnicodeForKeyEvent, kEventComboBoxListItemSelected},
                        [kept = Retained(allowed)](const Event& event) { return LimitInputEventHandler(event); });
}

SInt32 RoomInField(ControlRef field)
{
    // The selection will be replaced, so it does not count: with a maximum of 10, and 8 characters
    // of which 3 are selected, 5 are kept and 5 more fit.
    const SInt32 kept = CountCharacters(GetControlText(field)) - CountCharacters(GetControlSelectedText(field));
    return GetControlIntegerProperty(field, kMaximumLengthProperty).value_or(INT32_MAX) - kept;
}

OSStatus LimitInputEventHandler(const Event& event)
{
    ControlRef field = event.control;
    if (event.type == kEventComboBoxListItemSelected) {
        SendEventToEventTarget({.type = kEventInputLongEnough, .control = field}, field);
        return eventNotHandledErr;
    }

    // Editing keys skip the check, so that a full field can still be shortened. A refused key is
    // answered with noErr, which keeps it from the field, and no report is sent.
    if (!event.isEditingKey && !Accepts(field, event.text)) {
        SysBeep();
        return noErr;
    }
    const OSStatus status = CallNextEventHandler(event);
    SendEventToEventTarget({.type = FullnessOf(field), .control = field}, field);
    return status;
}

SInt32 CountDigits(SInt32 number)
{
    // Negative numbers are divided as they are, for INT32_MIN could not be negated: -120 goes to
    // -12, -1 and 0, which makes 3 digits.
    SInt32 digits = 1;
    while ((number /= 10) != 0)
        ++digits;
    return digits;
}
