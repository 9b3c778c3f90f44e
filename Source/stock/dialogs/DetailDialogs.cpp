// The small dialogs that ask for a text, a number or both.
#include "platform/foundation/Text.h"
#include "services/ui/ComboBox.h"
#include "services/ui/InputLimiter.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/SpinField.h"
#include "stock/dialogs/StockDialogs.h"

namespace {

// Both parts must match the control as the interface file numbers it, since dialog.control() finds
// the control by this pair.
constexpr ControlID kWeightArrows{kPDESignature, 1002};
constexpr ControlID kSequenceNameBox{kPDESignature, 20051};
constexpr ControlID kSequenceLengthArrows{kPDESignature, 20052};
constexpr ControlID kTabCountArrows{kPDESignature, 20101};
constexpr ControlID kDescriptionField{kPDESignature, 20200};

constexpr SInt32 kLongestName = 30;
constexpr SInt32 kLongestDescription = 255;

// Starting values for a stock that has none yet: with its weight unset, the weight dialog opens at
// 75 g/m2.
constexpr SInt32 kDefaultWeight = 75;
constexpr SInt32 kDefaultSequenceLength = 5;
constexpr SInt32 kDefaultTabCount = 3;

// What differs between the dialogs that edit a single text. The two member pointers tell
// RunNameDialog which attribute to read and write, so another dialog of this kind needs only
// another constant.
struct NameDialog {
    const char* window;  // and its interface file
    ControlID field;
    const char* helpPage;
    const std::string& (Stock::*name)() const;
    void (Stock::*setName)(std::string);
};

constexpr NameDialog kCustomTypeDialog{"CustomStockTypeSetup",
                                       {kPDESignature, 20000},
                                       "paper_output/paper/db_custom_type_d.htm",
                                       &Stock::customType,
                                       &Stock::setCustomType};
constexpr NameDialog kCustomColorDialog{"CustomStockColorSetup",
                                        {kPDESignature, 20150},
                                        "paper_output/paper/db_custom_color_d.htm",
                                        &Stock::customColor,
                                        &Stock::setCustomColor};

// The returned status tells only whether the dialog opened: Cancel also gives noErr, so callers
// must look at *result. The stock is written after OK alone.
OSStatus RunNameDialog(const NameDialog& kind, CFBundleRef bundle, Stock& stock, SInt16* result)
{
    ModalDialog dialog(bundle, kind.window, kind.window);
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage(kind.helpPage);
    ControlRef field = dialog.control(kind.field);
    LimitInputLengthAndCharacters(field, 0, kLongestName);
    SetControlText(field, (stock.*kind.name)());
    dialog.enableOK(false);
    dialog.enableOKWhileTextIsEntered();

    *result = dialog.run();
    if (*result == kDialogOK)
        (stock.*kind.setName)(GetControlText(field));
    return noErr;
}

// The limiter would refuse a paste that is too long. Of a description, the start is worth having.
OSStatus CutLongDescription(const Event& event)
{
    const SInt32 room = RoomInField(event.control);
    // A text that fits needs no cut, and with no room there is no start to keep; both go on to the
    // next handler. This test also ends the recursion, because the shortened text fits when it
    // comes back here.
    if (room <= 0 || CountCharacters(event.text) <= room)
        return eventNotHandledErr;
    // With room for 5 characters, a text of 20 is sent again as its first 5. The status of that
    // second event answers for the first, so the uncut text goes no further once the short one is
    // handled.
    return SendEventToEventTarget(
        {.type = event.type, .control = event.control, .text = std::string(FirstCharacters(event.text, room))},
        event.control);
}

// Callers hold the returned field until run() is over, because they read the chosen number from it
// afterwards.
SpinField NumberField(const ModalDialog& dialog, ControlID arrows, Range range, SInt32 value)
{
    return {dialog.control(arrows), range, value, SpinField::Typing::Kept};
}

}  // namespace

OSStatus RunModalCustomStockWeightDialog(CFBundleRef bundle, SInt16* result, SInt32* weight)
{
    // Checked before a window opens, because *weight is read for the starting value and *result is
    // written at the end.
    if (!result || !weight)
        return paramErr;

    ModalDialog dialog(bundle, "CustomStockWeight", "Custom");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/paper/db_custom_weight_d.htm");
    const SpinField field = NumberField(dialog, kWeightArrows, kStockWeightRange, ValueOr(*weight, kDefaultWeight));

    *result = dialog.run();
    // After Cancel the caller still has the weight it passed in, kUnset included.
    if (*result == kDialogOK)
        *weight = field.value();
    return noErr;
}

// Both pointers must be valid, as they are dereferenced without a test.
OSStatus RunModalCustomStockTypeSetup(CFBundleRef bundle, Stock* stock, SInt16* result)
{
    return RunNameDialog(kCustomTypeDialog, bundle, *stock, result);
}

OSStatus RunModalCustomStockColorSetup(CFBundleRef bundle, Stock* stock, SInt16* result)
{
    return RunNameDialog(kCustomColorDialog, bundle, *stock, result);
}

OSStatus RunModalStockDescriptionSetup(CFBundleRef bundle, DialogMode mode, Stock* stock, SInt16* result)
{
    ModalDialog dialog(bundle, "StockDescriptionSetup", "StockDescriptionSetup");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/paper/db_new_edit_named_paper_d.htm");
    ControlRef field = dialog.control(kDescriptionField);
    LimitInputLengthAndCharacters(field, 0, kLongestDescription);
    // Carbon asks the handler installed last first, so this one is added after the limiter to
    // shorten a text before the limiter can refuse it.
    dialog.handlers().install(field, {kEventTextInputUnicodeForKeyEvent}, CutLongDescription);
    if (mode == kDialogModeEdit)
        SetControlText(field, stock->description());

    *result = dialog.run();
    // Cut again on the way out, so that the stored description keeps to 255 characters however the
    // text got into the field. Empty text is accepted and replaces the old description.
    if (*result == kDialogOK)
        stock->setDescription(std::string(FirstCharacters(GetControlText(field), kLongestDescription)));
    return noErr;
}

// The name is kept as the custom type and the length as the modulus. The other dialogs share both
// attributes: a stock left with a modulus of 8 here opens the tab dialog at 8.
OSStatus RunModalOrderedStockSetup(CFBundleRef bundle, Stock* stock, SInt16* result)
{
    ModalDialog dialog(bundle, "OrderedStockSetup", "OrderedStockSetup");
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/paper/db_ordered_stock_d.htm");
    HistoryComboBox name(dialog.control(kSequenceNameBox),
                         {.bundle = bundle, .historyKey = "orderStockCustomType", .maximumLength = kLongestName});
    name.setValue(stock->customType());
    const SpinField length =
        NumberField(dialog, kSequenceLengthArrows, kModulusRange, ValueOr(stock->modulus(), kDefaultSequenceLength));
    // Matches the button to the name filled in above; from then on it follows the typing.
    dialog.enableOK(!stock->customType().empty());
    dialog.enableOKWhileTextIsEntered();

    *result = dialog.run();
    if (*result == kDialogOK) {
        stock->setCustomType(name.text().value_or(""));
        stock->setModulus(length.value());
        // Only a confirmed name joins the history.
        name.saveHistory();
    }
    return noErr;
}

OSStatus RunModalPreCutTabStockSetup(CFBundleRef bundle, Stock* stock, SInt16* result)
{
    ModalDialog dialog(bundle, "PreCutTabStockSetup", "PreCutTabStockSetup");
    if (!dialog)
        return dialog.status();

    const SpinField tabs =
        NumberField(dialog, kTabCountArrows, kModulusRange, ValueOr(stock->modulus(), kDefaultTabCount));

    *result = dialog.run();
    if (*result == kDialogOK)
        stock->setModulus(tabs.value());
    return noErr;
}
