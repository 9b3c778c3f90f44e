/*
 * Lets the user edit a copy of a watermark beside a live preview. The controls hold the name,
 * angle, scale, density and offsets, while the copy holds the rest; RecordAsShown joins the two
 * whenever the preview is drawn, the units change or OK is checked. Commands update the copy or
 * the controls and then mark the preview pane for redrawing, which collects the values again. The
 * caller's record is written only after OK, when a text is also laid out for the page.
 */
#include "panels/watermark/editor/WatermarkEditor.h"

#include "panels/watermark/WatermarkDrawing.h"
#include "panels/watermark/WatermarkPreview.h"
#include "panels/watermark/WatermarkStore.h"
#include "panels/watermark/editor/ColorSwatch.h"
#include "panels/watermark/editor/FontDialog.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/Text.h"
#include "platform/graphics/CGImage.h"
#include "platform/system/Files.h"
#include "platform/toolbox/FileDialogs.h"
#include "platform/toolbox/TextFields.h"
#include "services/ui/InputLimiter.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/RadioButtons.h"
#include "services/ui/SpinField.h"

namespace {

constexpr ControlID kTextRadio{kPDESignature, 6001};
constexpr ControlID kTextField{kPDESignature, 6002};
constexpr ControlID kSwatch{kPDESignature, 6003};
constexpr ControlID kFontsButton{kPDESignature, 6004};
constexpr ControlID kPictureRadio{kPDESignature, 6005};
constexpr ControlID kPictureField{kPDESignature, 6006};
constexpr ControlID kChooseButton{kPDESignature, 6007};
constexpr ControlID kAngleArrows{kPDESignature, 6010};
constexpr ControlID kScaleArrows{kPDESignature, 6014};
constexpr ControlID kDensityArrows{kPDESignature, 6018};
constexpr ControlID kHorizontalArrows{kPDESignature, 6023};
constexpr ControlID kVerticalArrows{kPDESignature, 6027};
constexpr ControlID kUnitsRadios{kPDESignature, 6028};
constexpr ControlID kPreviewPane{kPDESignature, 6030};
constexpr ControlID kAngleGroup{kPDESignature, 6031};
constexpr ControlID kScaleGroup{kPDESignature, 6032};
constexpr ControlID kSwatchPlace{kPDESignature, 6033};

constexpr FourCharCode kCommandText = 'QwmT';
constexpr FourCharCode kCommandPicture = 'QwmP';
constexpr FourCharCode kCommandFonts = 'QwmF';
constexpr FourCharCode kCommandChoosePicture = 'QwCF';
constexpr FourCharCode kCommandCenter = 'QwmC';
constexpr FourCharCode kCommandUnits = 'QwmU';
constexpr FourCharCode kCommandColorChanged = 'Qswh';

constexpr SInt32 kLongestText = 100;  // characters

struct _WatermarkEditorContext {
    ModalDialog& dialog;
    CGRect page;
    _WatermarkData record;  // has what no control holds: font, colours, path and units

    // The initialisers from here on use `dialog`, which must therefore stay declared before them.
    RadioButtons isText{{{dialog.control(kTextRadio), true}, {dialog.control(kPictureRadio), false}}};
    SpinField angle{dialog.control(kAngleArrows)};
    SpinField scale{dialog.control(kScaleArrows)};
    SpinField density{dialog.control(kDensityArrows)};
    SpinField horizontal{dialog.control(kHorizontalArrows)};
    SpinField vertical{dialog.control(kVerticalArrows)};
    WatermarkPreview preview = {};
};
using Editor = _WatermarkEditorContext;

// The offset fields hold tenths of an inch, or whole millimetres.
double StepsInAnInch(SInt32 units)
{
    return units == kWatermarkInches ? 10 : 25.4;
}

_WatermarkData RecordAsShown(const Editor& editor)
{
    _WatermarkData shown = editor.record;
    // With neither radio button chosen, the watermark counts as a text.
    const bool isText = editor.isText.value().value_or(true);
    const std::string name = GetControlText(editor.dialog.control(isText ? kTextField : kPictureField));
    // One of the two names is always emptied, because a record with a text is taken as a text
    // watermark whatever its file name. The path stays in either case, so switching back to the
    // picture does not lose it.
    shown.textString = isText ? FirstBytes(name, kLongestWatermarkString) : "";
    shown.filename = isText ? "" : FirstBytes(name, kLongestWatermarkString);
    shown.angle = editor.angle.value();
    shown.scale = editor.scale.value();
    shown.density = editor.density.value();
    shown.xOffset = static_cast<float>(editor.horizontal.value() / StepsInAnInch(shown.units));
    shown.yOffset = static_cast<float>(editor.vertical.value() / StepsInAnInch(shown.units));
    // Glyphs from an earlier layout may not fit the text or font now shown. LayOutWatermark
    // supplies new ones after OK.
    shown.glyphs.clear();
    return shown;
}

// The text can be moved as far as the edge of the page.
void ShowOffset(const SpinField& field, double inches, double pagePoints, SInt32 units)
{
    // A page 612 points wide is 8.5 inches, so half of it is 42.5 tenths or 107.95 millimetres.
    // Cutting off the fraction gives limits of 42 and 107, within the edge.
    const auto limit = static_cast<SInt32>(pagePoints / 72 / 2 * StepsInAnInch(units));
    field.setDecimals(units == kWatermarkInches ? 1 : 0);
    field.setRange({-limit, limit});
    // Half an inch shows as 5 tenths, or as 12.7 rounded to 13 millimetres. Those 13 read back as
    // about 0.512 inches, so a change of units can move the text slightly.
    field.setValue(RoundToInteger(inches * StepsInAnInch(units)));
}

void ShowOffsets(Editor& editor, const _WatermarkData& record, SInt32 units)
{
    // RecordAsShown converts the fields by these units, so the two must change together.
    editor.record.units = units;
    ShowOffset(editor.horizontal, record.xOffset, editor.page.width, units);
    ShowOffset(editor.vertical, record.yOffset, editor.page.height, units);
}

void handleTextPictureRadios(Editor& editor, bool isText)
{
    // The radio buttons are set here too, as this also runs when the dialog is first filled,
    // without a click.
    editor.isText.select(isText);
    editor.dialog.setEnabled({kTextField, kFontsButton, kSwatch}, isText);
    editor.dialog.setEnabled({kPictureField, kChooseButton}, !isText);
    editor.dialog.setVisible({kAngleGroup}, isText);
    editor.dialog.setVisible({kScaleGroup}, !isText);
}

void CreateSwatch(ModalDialog& dialog, CGColor color)
{
    // The reverse of ToCGColor, with the fraction cut off: 0.5 becomes 32767. Parts must lie
    // between 0 and 1 to fit the 16 bits.
    const auto component = [](double part) { return static_cast<UInt16>(part * 65535); };
    ControlRef place = dialog.control(kSwatchPlace);
    ControlRef swatch = nullptr;
    // The swatch takes the size of its placeholder but starts at 0, 0, since it is then embedded
    // in it.
    HIColorSwatchCreate(dialog.window(), GetControlBounds(place).movedTo(0, 0), {}, &swatch);
    EmbedControl(swatch, place);  // which gives it its turn in the tab order
    SetControlID(swatch, kSwatch);
    SetControlCommandID(swatch, kCommandColorChanged);
    HIColorSwatchSetColor(swatch, {component(color.red), component(color.green), component(color.blue)});
}

void SyncToUI(Editor& editor)
{
    const _WatermarkData& record = editor.record;
    SetControlText(editor.dialog.control(kTextField), record.textString);
    SetControlText(editor.dialog.control(kPictureField), record.isText() ? "" : record.filename);
    editor.angle.setValue(record.angle);
    editor.scale.setValue(record.scale);
    editor.density.setValue(record.density);
    // The radio group counts from 1 and the units from 0; the units command subtracts the 1 again.
    editor.dialog.setValue(kUnitsRadios, record.units + 1);
    ShowOffsets(editor, record, record.units);
    // A new watermark has neither name and starts as a text.
    handleTextPictureRadios(editor, record.isText() || record.filename.empty());
}

// Why a chosen file cannot be drawn, as a key of the string table; empty when it can be read. A file that is gone is
// named all the same, as one that goes missing after it is chosen is: it may be back before the job prints.
std::string_view PictureRefusal(const std::string& path)
{
    const std::error_code refusal = CheckReadable(path, kLargestPictureFile);
    if (!refusal || refusal == std::errc::no_such_file_or_directory)
        return {};
    if (refusal == FileError::NotRegular || refusal == std::errc::is_a_directory)
        return "Watermark Picture Not A File";
    return refusal == FileError::TooLarge ? "Watermark Picture Too Large" : "Watermark Picture Unreadable";
}

void chooseFile(Editor& editor)
{
    const auto paths =
        NavChooseFile({.title = Localized(editor.dialog.bundle(), "Choose Picture Title"), .showsOnlyPictures = true});
    // With no choice, or a path too long for the print path, the earlier picture stays. A path cut
    // to the limit would name some other file.
    if (paths.empty() || paths.back().size() > kLongestWatermarkPath)
        return;
    // The picture is read only when it is drawn, so what would draw nothing is refused while the user can choose again.
    if (const std::string_view refusal = PictureRefusal(paths.back()); !refusal.empty())
        return ShowLocalizedCaution(editor.dialog.bundle(), "Watermark Picture Header", refusal);
    // The full path goes into the record and only its last part into the field, from which
    // RecordAsShown takes `filename`. Both must be set together.
    editor.record.filePath = paths.back();
    SetControlText(editor.dialog.control(kPictureField), LastPathComponent(paths.back()));
}

void TakeSwatchColor(Editor& editor)
{
    RGBColor color;
    // If the colour cannot be read, both copies keep their former value.
    if (HIColorSwatchGetColor(editor.dialog.control(kSwatch), &color) == noErr)
        editor.record.wellColor = editor.record.fontColor = ToCGColor(color);
}

OSStatus WatermarkEditorDialogEventHandler(const Event& event, Editor& editor)
{
    switch (event.command.commandID) {
    case kCommandText:
    case kCommandPicture:
        handleTextPictureRadios(editor, event.command.commandID == kCommandText);
        break;
    case kCommandFonts:
        // The font dialog works on the editor's copy, so a font accepted there is still dropped if
        // the editor itself is cancelled.
        RunModalFontPanelDialog(editor.dialog.bundle(), &editor.record);
        break;
    case kCommandChoosePicture:
        chooseFile(editor);
        break;
    case kCommandColorChanged:
        TakeSwatchColor(editor);
        break;
    case kCommandCenter:
        // An empty record has offsets of zero, and ShowOffsets takes nothing else from it.
        ShowOffsets(editor, {}, editor.record.units);
        break;
    case kCommandUnits:
        // The offsets are read in the old units before ShowOffsets stores the new ones. They pass
        // through as inches, so the text keeps its place apart from rounding.
        ShowOffsets(editor, RecordAsShown(editor), editor.dialog.value(kUnitsRadios) - 1);
        break;
    }
    // Events of typing match no case and come straight here. Redrawing is cheap when nothing
    // changed, as the preview then keeps its PDF.
    InvalidateControl(editor.dialog.control(kPreviewPane));
    // The events are only watched, so they are passed on as not handled and other handlers still
    // get them.
    return eventNotHandledErr;
}

void InitializeWatermarkEditorDialog(Editor& editor)
{
    ModalDialog& dialog = editor.dialog;
    dialog.setHelpPage("Layout_Watermark/Watermark/M_Watermark_Editor.htm");
    // The swatch must exist before SyncToUI, which enables or disables it with the other text
    // controls.
    CreateSwatch(dialog, editor.record.wellColor);
    LimitInputLengthAndCharacters(dialog.control(kTextField), 0, kLongestText);
    SetControlReadOnly(dialog.control(kPictureField), true);
    SyncToUI(editor);

    ControlRef pane = dialog.control(kPreviewPane);
    // The spin fields have no command in the handler above, so they are tied to the pane directly.
    for (const SpinField* field : {&editor.angle, &editor.scale, &editor.density, &editor.horizontal, &editor.vertical})
        field->redrawOnChange(pane);
    // This handler and the one below refer to `editor`, which must stay where it is while the
    // dialog runs.
    dialog.handlers().observe(pane, {kEventControlDraw}, [&editor, pane] {
        editor.preview.set(editor.page, RecordAsShown(editor));
        editor.preview.draw(pane);
    });
    dialog.handlers().install(dialog.window(), {kEventCommandProcess, kEventInputLongEnough, kEventInputEmpty},
                              WatermarkEditorDialogEventHandler, editor);
}

bool AcceptsName(CFBundleRef bundle, const std::string& name)
{
    const bool isPossible = IsPossibleWatermarkName(name);
    // "Taken" covers the list's key, the pattern of subset names and keys that hold a font
    // program, but not the name of another watermark.
    if (!isPossible)
        ShowLocalizedCaution(bundle, "Watermark Name Header",
                             name.empty() ? "Watermark Name Missing" : "Watermark Name Taken");
    return isPossible;
}

}  // namespace

OSStatus RunModalWatermarkEditorDialog(CFBundleRef bundle, _WatermarkData* record, CGRect page, SInt16* item)
{
    if (!record || !item)
        return paramErr;

    ModalDialog dialog(bundle, "WatermarkEditor", "Editor");
    if (!dialog)
        return dialog.status();

    Editor editor{dialog, page, *record};
    // Defaults go into the copy and replace all of it, so a nameless record loses whatever else it
    // held. The caller's own record is untouched if the dialog is cancelled.
    if (record->name().empty())
        setDefaultValues(&editor.record, LocaleUsesUSMeasures() ? kWatermarkInches : kWatermarkMillimeters);
    InitializeWatermarkEditorDialog(editor);
    // The name is checked as it will be returned, already cut to the byte limit.
    dialog.onOK([&] { return AcceptsName(bundle, RecordAsShown(editor).name()); });

    *item = dialog.run();
    if (*item == kDialogOK) {
        *record = RecordAsShown(editor);
        // This must follow the assignment, which brings a record without glyphs. For a picture it
        // does nothing.
        LayOutWatermark(page, record);
    }
    // Cancelling is no error either; the caller learns of it from `item`.
    return noErr;
}
