// The dialog that edits every attribute of a stock: the advanced paper selection, and the editor of a named paper.
#include "platform/foundation/Text.h"
#include "platform/toolbox/Alerts.h"
#include "services/ui/ComboBox.h"
#include "services/ui/Images.h"
#include "services/ui/ModalDialog.h"
#include "stock/StockMaps.h"
#include "stock/dialogs/StockDialogs.h"
#include "stock/library/StockLibraries.h"
#include "stock/menu/StockMenu.h"

namespace {

// Holds both windows, the advanced selection and the named paper editor. They use the same control
// IDs for the pop-ups, which lets AttributePopups serve either.
constexpr char kInterfaceFile[] = "AdvancedStockSelection";

constexpr ControlID kSizePopup{kPDESignature, 22001};
constexpr ControlID kColorPopup{kPDESignature, 22002};
constexpr ControlID kTypePopup{kPDESignature, 22003};
constexpr ControlID kPunchedPopup{kPDESignature, 22004};
constexpr ControlID kDescriptionPopup{kPDESignature, 22007};
constexpr ControlID kSizeLabel{kPDESignature, 22008};
constexpr ControlID kSidesCoatedPopup{kPDESignature, 22022};
constexpr ControlID kCoatingTypePopup{kPDESignature, 22024};
constexpr ControlID kWeightPopup{kPDESignature, 22041};

// Only the editor has these. The grain and the finish are shown as not offered.
constexpr ControlID kFinishPopup{kPDESignature, 22032};
constexpr ControlID kGrainPopup{kPDESignature, 22034};
constexpr ControlID kInformationIcons[] = {{kPDESignature, 22107}, {kPDESignature, 22108}};
constexpr ControlID kNameBox{kPDESignature, 22060};
constexpr ControlID kNameOnlyCheckbox{kPDESignature, 22061};
constexpr ControlID kCommentField{kPDESignature, 22062};
constexpr ControlID kAttributesPane{kPDESignature, 22066};

constexpr FourCharCode kCommandNameOnly = 'NPrp';
constexpr FourCharCode kCommandStockFinish = 'Sfin';
constexpr FourCharCode kCommandStockGrain = 'Sgrn';

// What both windows share: the pop-ups, and the working copy that they edit.
class AttributePopups {
public:
    // Takes the original through the copy constructor, so its values arrive as they are,
    // consistent or not. The menu handler and the commands keep pointers to this object and its
    // stock: it must not be copied or moved, and has to last until the dialog has run. The pop-ups
    // are filled before SyncToUI, which needs their items to choose from.
    AttributePopups(ModalDialog& owner, DialogMode mode, JobContext context, const Stock& original)
        : stock(original), dialog(owner), menus{owner.bundle(), &stock, mode, context}
    {
        fill();
        dialog.setHelpPage("paper_output/paper/db_adv_paper_select_d.htm");
        dialog.onCommand(kCommandDefaults, [this] { RevertToDefaults(); });
        // Whether a coating type can be chosen depends on the sides.
        dialog.onCommand(kCommandStockSidesCoated, [this] { showCoatingType(); });
        // A type can bring its own colour, as setType makes a transparency clear, so the colour is
        // shown again.
        dialog.onCommand(kCommandStockType, [this] { showValue(kColorPopup, stock.color(), kStockColorCustom); });
        // Installed last, so that the stock has changed when the others are asked.
        dialog.handlers().install(dialog.window(), {kEventCommandProcess}, StockMenuCommandEventHandler, menus);
        SyncToUI();
    }

    // The caller's stock stays untouched while the window is open; the caller takes this copy over
    // after OK.
    Stock stock;

private:
    void fill()
    {
        // Ties each pop-up to a map for its items and to the command that reports a choice.
        const auto populate = [&](ControlID popup, SettingMap map, FourCharCode command) {
            PopulatePopupButtonFromMap(menus.bundle, dialog.control(popup), map, menus.jobContext, command);
        };
        // Within a job the size cannot be chosen here, so its menu is not even filled.
        if (menus.jobContext == kJobContextJob)
            dialog.setEnabled({kSizePopup, kSizeLabel}, false);
        else
            populate(kSizePopup, StockSizeMap, kCommandStockSize);
        populate(kColorPopup, StockColorMap, kCommandStockColor);
        populate(kTypePopup, StockTypeMap, kCommandStockType);
        populate(kPunchedPopup, StockPunchedMap, kCommandStockPunched);
        populate(kDescriptionPopup, StockDescriptionMap, kCommandStockDescription);
        populate(kSidesCoatedPopup, SidesCoatedMap, kCommandStockSidesCoated);
        populate(kCoatingTypePopup, CoatingTypeMap, kCommandStockCoatingType);
        SetControlMinimum(dialog.control(kCoatingTypePopup), 0);  // which shows nothing
        populate(kGrainPopup, GrainMap, kCommandStockGrain);
        populate(kFinishPopup, FinishMap, kCommandStockFinish);
        populate(kWeightPopup, WeightMap, kCommandStockWeight);
    }

    // `otherwise` stands for a value that the menu does not offer.
    void showValue(ControlID popup, SInt32 value, SInt32 otherwise = kUnset)
    {
        // Only the display falls back, the stock keeps its value. A weight of 80 has no row, so
        // the weight pop-up shows Custom, while a size without a row appears as PrinterDefault.
        if (!SetPopupButtonToTicketValue(dialog.control(popup), value))
            SetPopupButtonToTicketValue(dialog.control(popup), otherwise);
    }

    void showCoatingType()
    {
        // Position 0 is allowed only because fill lowered the minimum. Unset and uncoated sides
        // both end up there, with the pop-up disabled.
        dialog.setValue(kCoatingTypePopup, stock.hasCoating() ? TicketToUI(CoatingTypeMap, stock.coatingType()) : 0);
        dialog.setEnabled({kCoatingTypePopup}, stock.hasCoating());
    }

    void SyncToUI()
    {
        showValue(kSizePopup, stock.size());
        showValue(kColorPopup, stock.color(), kStockColorCustom);
        showValue(kTypePopup, stock.type());
        showValue(kWeightPopup, stock.weight(), kStockWeightCustom);
        showValue(kPunchedPopup, stock.punched());
        showValue(kSidesCoatedPopup, stock.sidesCoated());
        // Any description at all counts as custom; its text is not compared with the menu.
        dialog.setValue(kDescriptionPopup, stock.description().empty() ? kNoDescriptionItem : kCustomDescriptionItem);
        showCoatingType();
    }

    void RevertToDefaults()
    {
        // Changes the working copy alone, so Cancel still undoes it. Finish, grain, comment and
        // source survive.
        DefaultStock(&stock, menus.jobContext);
        SyncToUI();
    }

    ModalDialog& dialog;
    // Declared after the stock and the dialog, because members are initialized in this order and
    // it holds the address of the stock.
    _StockMenuCommandEventHandlerData menus;
};

void InitializeEditor(ModalDialog& dialog, DialogMode mode, const Stock& stock)
{
    dialog.setTitle(mode == kDialogModeAdd ? "Add Named Paper" : "Edit Named Paper");
    // A new paper starts with OK off and needs a name first, while an existing one can be
    // confirmed at once.
    dialog.enableOK(mode != kDialogModeAdd);
    dialog.enableOKWhileTextIsEntered();
    SetControlText(dialog.control(kCommentField), stock.comment());
    for (const ControlID icon : kInformationIcons)
        SetControlImage(dialog.control(icon), ImageImportManager::iconForFilename("NamedPaper_Info.icns"));

    // With the name alone in use, the other attributes are disabled but not cleared, so unticking
    // the box brings them back as they were. The lambda holds the dialog by reference, which the
    // caller keeps alive.
    const auto followNameOnly = [&dialog] { dialog.setEnabled({kAttributesPane}, !dialog.value(kNameOnlyCheckbox)); };
    dialog.setValue(kNameOnlyCheckbox, stock.customNameOnly());
    dialog.onCommand(kCommandNameOnly, followNameOnly);
    // Called once by hand so that the pane matches the checkbox from the start.
    followNameOnly();
}

}  // namespace

bool UserWantsToReplacePaper(CFBundleRef bundle, const std::string& name)
{
    // Anything but the Replace button counts as a no.
    return CFUserNotificationDisplayAlert(
               AlertLevel::Caution, LocalizedFormat(bundle, "Replace Named Paper Message", name), {},
               Localized(bundle, "Replace"), Localized(bundle, "Cancel")) == AlertResponse::Default;
}

// Returns noErr for Cancel as well, so a caller has to look at the result to learn whether the
// stock changed. If the window cannot be opened, both the result and the stock are left alone.
OSStatus RunModalAdvancedStockSelection(CFBundleRef bundle, DialogMode mode, JobContext context, Stock* stock,
                                        SInt16* result)
{
    ModalDialog dialog(bundle, kInterfaceFile, "AdvancedStockSelection");
    if (!dialog)
        return dialog.status();

    AttributePopups attributes(dialog, mode, context, *stock);
    *result = dialog.run();
    // Assignment runs the setters, so the caller gets a consistent stock even if the original was
    // not.
    if (*result == kDialogOK)
        *stock = attributes.stock;
    return noErr;
}

// On Cancel neither the stock nor replaceExisting is written, and the name is not added to the
// history.
OSStatus RunModalNamedPaperStockSelection(CFBundleRef bundle, DialogMode mode, JobContext context, Stock* stock,
                                          bool allowDuplicates, SInt16* result, bool* replaceExisting)
{
    ModalDialog dialog(bundle, kInterfaceFile, "StockLibraryStockSelection");
    if (!dialog)
        return dialog.status();

    AttributePopups attributes(dialog, mode, context, *stock);
    HistoryComboBox nameBox(dialog.control(kNameBox), {.bundle = bundle, .historyKey = "savedStockNames"});
    nameBox.setValue(stock->customName());
    InitializeEditor(dialog, mode, *stock);

    bool replaces = false;
    dialog.onOK([&] {
        const auto name = nameBox.text();
        if (allowDuplicates || !name)
            return true;
        // Keeping the name while editing replaces the paper without a question, and a change of
        // case still counts as keeping it: "Cover" may become "COVER". The comparison uses the
        // caller's stock, whose name is unchanged while the window is open.
        const bool keepsName = mode == kDialogModeEdit && CompareIgnoringCase(*name, stock->customName()) == 0;
        // Worked out afresh for each name tried: if the user declines to replace one paper and
        // then types a free name, this ends up false. Without a library list no name is a
        // duplicate.
        replaces = keepsName || (currentStockLibraryList && currentStockLibraryList->isDuplicate(*name));
        return keepsName || !replaces || UserWantsToReplacePaper(bundle, *name);
    });

    *result = dialog.run();
    if (*result != kDialogOK)
        return noErr;

    // The pop-ups and Defaults have cleared the name: what the window shows holds.
    *stock = attributes.stock;
    stock->setCustomName(nameBox.text().value_or(stock->customName()));
    stock->setCustomNameOnly(dialog.value(kNameOnlyCheckbox));
    stock->setComment(GetControlText(dialog.control(kCommentField)));
    nameBox.saveHistory();
    *replaceExisting = replaces;
    return noErr;
}
