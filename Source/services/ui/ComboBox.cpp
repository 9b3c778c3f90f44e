/*
 * Runs a combo box that offers presets and earlier input, and takes either free text or whole
 * numbers. Initializing attaches a context to the control, and the other calls find it there
 * through a property; a box without one is answered with controlHandleInvalidErr. Copying a value
 * tries the presets first, then a number, then plain text. Finalizing can save the history and
 * then drops the context, after which the box has no value to give. HistoryComboBox ties these
 * calls to the lifetime of an object.
 */
#include "services/ui/ComboBox.h"

#include <limits>
#include <memory>

#include "platform/foundation/Locale.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/TextFields.h"
#include "services/settings/InputHistory.h"
#include "services/settings/Localization.h"
#include "services/ui/InputLimiter.h"

namespace {

constexpr ControlPropertyKey kContextProperty{'QCMB', 'ctxt'};

struct Preset {
    std::string text;
    SInt32 value;
};

struct _OComboBoxContext {
    _OComboBoxOptions options;
    std::vector<Preset> presets = {};
    std::vector<std::string> history = {};
    EventHandlerRef owner = nullptr;

    bool holdsNumbers() const { return options.kind == kOComboBoxNumber; }
    // A maximum below the minimum is raised to it, so the range cannot run backwards: 5 and 0 give
    // 5 to 5.
    Range values() const { return {options.minimumValue, std::max(options.minimumValue, options.maximumValue)}; }
};

_OComboBoxContext* ContextOf(ControlRef box)
{
    return static_cast<_OComboBoxContext*>(GetControlPointerProperty(box, kContextProperty));
}

// The context belongs to a handler of the box, and so goes with the box if nobody finalises that.
_OComboBoxContext& AttachContext(ControlRef box, const _OComboBoxOptions& options)
{
    const auto context = std::make_shared<_OComboBoxContext>(_OComboBoxContext{options});
    // The captured pointer is what keeps the context alive once this function returns; the
    // property holds only a bare address. Removing the handler therefore frees the context.
    context->owner = InstallEventHandler(box, {}, [context](const Event&) { return eventNotHandledErr; });
    SetControlPointerProperty(box, kContextProperty, context.get());
    return *context;
}

SInt32 NumberIn(std::string_view text)
{
    // Text that does not parse counts as 0, which the caller then holds against its range.
    return RoundToInteger(LocaleParseNumber(text).value_or(0));
}

bool IsValidEntry(const _OComboBoxContext& context, std::string_view entry)
{
    const _OComboBoxOptions& options = context.options;
    if (context.holdsNumbers())
        return context.values().contains(NumberIn(entry));
    return Range{options.minimumLength, options.maximumLength}.contains(CountCharacters(entry)) &&
           (!options.allowedCharacters || CFCharacterSetContainsAll(options.allowedCharacters, entry));
}

void LimitInput(ControlRef box, const _OComboBoxContext& context)
{
    // 999999999 fits an SInt32, whose largest value is 2147483647; ten digits may not.
    constexpr SInt32 kDigitsThatAlwaysFit = 9;
    const _OComboBoxOptions& options = context.options;
    if (!context.holdsNumbers())
        return LimitInputLengthAndCharacters(box, options.minimumLength, options.maximumLength,
                                             options.allowedCharacters);
    // This bounds the number of digits, not the value: a maximum of 250 allows three, so 999 can
    // be typed and is left to ValidateNumber to lower.
    LimitInputLengthAndCharacters(box, options.minimumLength,
                                  options.maximumValue >= 1 ? CountDigits(options.maximumValue) : kDigitsThatAlwaysFit,
                                  CFCharacterSetGetDecimalDigits());
}

// False when the history could not be written.
bool RememberText(ControlRef box, _OComboBoxContext& context)
{
    const std::string text = GetControlText(box);
    // The list holds the presets and the history entries shown, so neither is stored a second
    // time. An entry chosen again keeps its place and does not move to the front.
    if (context.options.historyKey.empty() || text.empty() || std::ranges::count(HIComboBoxGetItems(box), text) > 0)
        return true;
    // Copied before the insertion, because WriteInputHistory finds what was added and dropped by
    // comparing the two lists.
    const std::vector<std::string> read = context.history;
    context.history.insert(context.history.begin(), text);
    const SInt32 most = context.options.maximumHistoryEntries;
    // A maximum of 0 or less sets no limit. With 3, typing d over a, b, c leaves d, a, b, and c
    // counts as dropped.
    const size_t longest = most > 0 ? static_cast<size_t>(most) : std::numeric_limits<size_t>::max();
    if (context.history.size() > longest)
        context.history.resize(longest);
    return WriteInputHistory(context.options.historyKey, read, context.history, longest);
}

// A number outside the range is replaced by the nearest limit, in the field too.
SInt32 ValidateNumber(ControlRef box, const _OComboBoxContext& context)
{
    const SInt32 typed = NumberIn(GetControlText(box));
    const SInt32 number = context.values().clamp(typed);
    // With a range of 1 to 99, 250 becomes 99 and the field is rewritten; 42 stays as it was
    // typed.
    if (number != typed)
        SetControlText(box, LocaleFormatNumber(number, 0));
    return number;
}

Ref<CFTypeRef> ValueOf(ControlRef box)
{
    Ref<CFTypeRef> value;
    // On failure `value` stays empty, and so the typed readers of HistoryComboBox answer nullopt.
    OComboBoxCopyValue(box, &value);
    return value;
}

}  // namespace

OSStatus OComboBoxInitializeWithMapAndHistory(ControlRef box, const _OComboBoxOptions* options)
{
    if (!box || !options)
        return noErr;
    // Checked before the context is attached, so a control of another kind never gets one.
    if (GetControlKind(box) != ControlKind::ComboBox)
        return paramErr;

    _OComboBoxContext& context = AttachContext(box, *options);
    // The first row of value 0 ends the presets, and without a bundle there are none, as their
    // texts come from its string table.
    for (const _SettingMap& row : options->presets) {
        if (!options->bundle || row.ticketValue == 0)
            break;
        context.presets.push_back({Localized(options->bundle, row.key), row.ticketValue});
        HIComboBoxAppendTextItem(box, context.presets.back().text);
    }
    LimitInput(box, context);

    if (!options->historyKey.empty())
        context.history = ReadInputHistory(options->historyKey);
    // An entry that this box would not accept is left out of the list but stays in
    // `context.history`, where it still counts towards the maximum.
    for (const std::string& entry : context.history) {
        if (IsValidEntry(context, entry))
            HIComboBoxAppendTextItem(box, entry);
    }
    return noErr;
}

OSStatus OComboBoxCopyValue(ControlRef box, Ref<CFTypeRef>* value)
{
    const _OComboBoxContext* context = ContextOf(box);
    if (!context)
        return controlHandleInvalidErr;
    const std::string text = GetControlText(box);
    if (text.empty())
        return kOComboBoxEmptyErr;

    // Presets come before numbers because their texts need not be numeric: in a number box, a word
    // would otherwise count as 0 and be overwritten by ValidateNumber. The caller gets a number
    // for a preset or a number box and a string for free text. Reading a number box can thus
    // change its field.
    if (const auto preset = std::ranges::find(context->presets, text, &Preset::text);
        preset != context->presets.end()) {
        *value = Adopt(CFNumberCreateWithInteger(preset->value));
    } else if (context->holdsNumbers()) {
        *value = Adopt(CFNumberCreateWithInteger(ValidateNumber(box, *context)));
    } else {
        *value = Adopt(CFStringCreate(text));
    }
    return noErr;
}

OSStatus OComboBoxSetValue(ControlRef box, CFTypeRef value)
{
    if (!box || !value)
        return paramErr;
    const _OComboBoxContext* context = ContextOf(box);
    if (!context)
        return controlHandleInvalidErr;

    // Text goes into the field as it is, without a check against the limits.
    if (const auto text = AsString(value))
        return SetControlText(box, *text);
    const auto number = AsInteger(value);
    // A value that is neither text nor a 32-bit integer leaves the field alone and still answers
    // noErr.
    if (!number)
        return noErr;
    // A number that belongs to a preset shows as its text: with a preset of value -1, setting -1
    // shows that preset's text, while 12 shows as a plain number.
    const auto preset = std::ranges::find(context->presets, *number, &Preset::value);
    return SetControlText(box, preset != context->presets.end() ? preset->text : LocaleFormatNumber(*number, 0));
}

OSStatus OComboBoxFinalize(ControlRef box, bool save)
{
    _OComboBoxContext* context = ContextOf(box);
    if (!context)
        return controlHandleInvalidErr;
    // The history has to be written first, while the context still exists.
    const bool remembered = !save || RememberText(box, *context);
    // The property goes before the handler, whose removal frees the context and would leave the
    // property pointing at freed memory. A second call finds no property and stops at the check
    // above.
    RemoveControlProperty(box, kContextProperty);
    const OSStatus status = RemoveEventHandler(context->owner);
    // A failed write is reported only after the clean-up, and takes precedence over the status of
    // that.
    return remembered ? status : ioErr;
}

OSStatus _OComboBoxEventHandler(const Event& event)
{
    const _OComboBoxContext* context = ContextOf(event.control);
    // A preset's text is spared, since it need not be a number. The event is passed on in either
    // case, so other handlers still see it.
    if (context && context->holdsNumbers() &&
        std::ranges::count(context->presets, GetControlText(event.control), &Preset::text) == 0)
        ValidateNumber(event.control, *context);
    return eventNotHandledErr;
}

HistoryComboBox::HistoryComboBox(ControlRef box, const _OComboBoxOptions& options) : box(box)
{
    OComboBoxInitializeWithMapAndHistory(box, &options);
}

HistoryComboBox::~HistoryComboBox()
{
    // Saves nothing: new input is kept only if saveHistory ran before. After that call the context
    // is gone, and this one has no effect.
    OComboBoxFinalize(box, false);
}

std::optional<std::string> HistoryComboBox::text() const
{
    // A preset, or any entry in a number box, is held as a number and so gives nullopt here.
    return AsString(ValueOf(box));
}

std::optional<SInt32> HistoryComboBox::preset() const
{
    // In a number box this also answers a typed number that matches no preset.
    return AsInteger(ValueOf(box));
}

void HistoryComboBox::setValue(const Value& value) const
{
    OComboBoxSetValue(box, value.get());
}

bool HistoryComboBox::saveHistory()
{
    // Detaches the box even when writing fails, so read text() and preset() before calling this.
    // Only a failed write answers false; other errors do not.
    return OComboBoxFinalize(box, true) != ioErr;
}
