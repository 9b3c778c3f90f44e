// The length to which the open edge of a folded set is cut.
#include "paperoutput/finishing/SquareFoldAndTrim.h"
#include "paperoutput/finishing/dialogs/PaperCheck.h"
#include "paperoutput/finishing/trimmer/TrimRange.h"
#include "platform/foundation/Locale.h"
#include "platform/toolbox/Alerts.h"
#include "services/plugin/Hooks.h"
#include "services/ticket/Ticket.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr ControlID kCheckBox{kPDESignature, 5101};
constexpr ControlID kLengthLabel{kPDESignature, 5102};
constexpr ControlID kLengthField{kPDESignature, 5103};
constexpr ControlID kLengthArrows{kPDESignature, 5104};
constexpr ControlID kUnitsLabel{kPDESignature, 5105};
constexpr ControlID kUnitsGroup{kPDESignature, 5106};
constexpr ControlID kRangeText{kPDESignature, 5109};

enum UnitsButton : SInt32 { kInchesButton = 1, kMillimetersButton };

class TrimDialog : public ModalDialog {
public:
    // Both the range and the length are in millimetres. Without a length confirmed before, the dialog opens at the
    // shortest.
    TrimDialog(CFBundleRef bundle, TrimRange range, std::optional<double> confirmedBefore)
        : ModalDialog(bundle, "Finishing", "TrimOutsideEdge"), allowed(range), confirmedBefore(confirmedBefore)
    {
        setHelpPage("paper_output/finishing/db_trim_outside_edge_d.htm");
        onHit(kCheckBox, [this] { enableControls(); });
        onHit(kUnitsGroup, [this] { unitsChosen(); });
        onOK([this] { return !value(kCheckBox) || ValidateInputValues(); });
        SetControlAction(control(kLengthArrows),
                         [this](ControlRef, ControlPartCode part) { step(part == kControlUpButtonPart); });
    }

    void show(bool trimEnabled, SInt32 trimUnits)
    {
        setValue(kCheckBox, trimEnabled);
        enableControls();
        showUnits(trimUnits);
        showLength(confirmedBefore ? *confirmedBefore / MillimetersPerTrimUnit(shownUnits) : range().minimum);
        opening = {shownUnits, shownText, confirmedBefore.value_or(shownNumber() * MillimetersPerTrimUnit(shownUnits))};
    }

    SInt32 units() const { return shownUnits; }

    // What OK takes: the number in the field. The length with which the dialog opened stands for an empty field, and
    // for the field as it opened, so that confirming again changes nothing.
    double chosenLength() const
    {
        if (isEmpty() || (shownUnits == opening.units && GetControlText(control(kLengthField)) == opening.text))
            return opening.millimeters / MillimetersPerTrimUnit(shownUnits);
        return shownNumber();
    }

private:
    bool isEmpty() const { return GetControlText(control(kLengthField)).empty(); }
    double shownNumber() const { return LocaleParseNumber(GetControlText(control(kLengthField))).value_or(0); }

    // What the arrows and a change of units start from: a length that the dialog showed itself, and that nobody
    // typed over, is the one it showed in full, so that going to inches and back keeps it.
    double length() const
    {
        if (isEmpty())
            return opening.millimeters / MillimetersPerTrimUnit(shownUnits);
        return GetControlText(control(kLengthField)) == shownText ? shownLength : shownNumber();
    }

    // With two decimals, rounded, as the range is.
    void showLength(double length)
    {
        shownLength = length;
        shownText = LocaleFormatNumber(length, kTrimDecimals);
        SetControlText(control(kLengthField), shownText);
    }

    TrimRange range() const { return allowed.in(shownUnits); }

    void showUnits(SInt32 trimUnits)
    {
        shownUnits = trimUnits;
        setValue(kUnitsGroup, trimUnits == kTrimMillimeters ? kMillimetersButton : kInchesButton);
        SetControlText(control(kRangeText), Format("%@ - %@", LocaleFormatNumber(range().minimum, kTrimDecimals),
                                                   LocaleFormatNumber(range().maximum, kTrimDecimals)));
    }

    void enableControls()
    {
        setEnabled({kLengthLabel, kLengthField, kLengthArrows, kRangeText, kUnitsLabel, kUnitsGroup}, value(kCheckBox));
    }

    void unitsChosen()
    {
        const double millimeters = length() * MillimetersPerTrimUnit(shownUnits);
        showUnits(value(kUnitsGroup) == kMillimetersButton ? kTrimMillimeters : kTrimInches);
        const double converted = millimeters / MillimetersPerTrimUnit(shownUnits);
        showLength(range().accepts(converted) ? converted : range().minimum);
    }

    void step(bool up)
    {
        const TrimRange::Step next = range().step(length(), up);
        if (next.hitLimit)
            SysBeep();
        showLength(next.length);
    }

    bool ValidateInputValues() const
    {
        if (isEmpty() || range().accepts(chosenLength()))
            return true;
        CFUserNotificationDisplayNotice(AlertLevel::Caution, "Invalid trimmed length",
                                        GetControlText(control(kRangeText)));
        return false;
    }

    const TrimRange allowed;
    const std::optional<double> confirmedBefore;
    struct {
        SInt32 units;
        std::string text;
        double millimeters;
    } opening;
    SInt32 shownUnits = kTrimMillimeters;
    double shownLength = 0;
    std::string shownText;
};

}  // namespace

OSStatus RunModalTrimOutsideEdgeDialog(CFBundleRef bundle, SquareFoldAndTrim& settings)
{
    if (!CheckPaperOrAlert(bundle, kSquareFoldTrimmerPapers, "TrimPaperSizeError"))
        return kPaperRefusedErr;

    const TrimRange ofPaper =
        TrimRange::ForPaper(GetPageFormatPaperSize(GetCurrentPrintSession()).value_or(PaperSize{}).height);
    const TrimRange stored{settings.trimMinimum, settings.trimMaximum};
    const TrimRange range = stored == TrimRange{} ? ofPaper : stored;
    const double storedLength = settings.trimLength * MillimetersPerTrimUnit(settings.trimUnits);
    // Cancel leaves the shortest length behind, which opens as the shortest, not as a length confirmed.
    const bool isConfirmed = range == ofPaper && storedLength != 0 && storedLength != range.minimum;

    TrimDialog dialog(bundle, range, isConfirmed ? std::optional(storedLength) : std::nullopt);
    if (!dialog)
        return dialog.status();
    dialog.show(settings.trimEnabled, settings.trimUnits);

    const bool confirmed = dialog.run() == kDialogOK;
    settings.trimMinimum = range.minimum;
    settings.trimMaximum = range.maximum;
    settings.trimEnabled = confirmed && dialog.value(kCheckBox);
    settings.trimUnits = confirmed ? dialog.units() : kTrimMillimeters;
    settings.trimLength = confirmed ? dialog.chosenLength() : range.minimum;
    settings.trimLengthValue = confirmed ? TrimLengthForTicket(settings.trimLength, settings.trimUnits) : 0;
    return noErr;
}
