/*
 * Runs the dialog in which the job's front and back cover are chosen and set up. An option popup
 * decides which covers exist, and two CoverEditor objects hold working copies of them with their
 * controls. After a command, ApplyOption first brings the copies in line with the option and then
 * the controls in line with the copies. The caller's covers are touched only after OK, once the
 * undo state is saved.
 */
#include "services/ppd/PPD.h"
#include "services/ui/Images.h"
#include "specialpages/dialogs/DialogParts.h"
#include "specialpages/dialogs/SpecialPageDialogs.h"

namespace {

constexpr ControlID kOptionPopup{kPDESignature, 3001};
constexpr ControlID kOptionPicture{kPDESignature, 3002};
constexpr StockControls::IDs kJobStockControls{{kPDESignature, 3120}, {kPDESignature, 3121}};

constexpr FourCharCode kCommandCoverOption = 'Copt';

// Starts at 1. The values are converted to menu positions through CoverOptionMap, while the
// pictures go by the position itself, so the orders must stay in step.
enum CoverOption : SInt32 { kNoCovers = 1, kFrontOnly, kBackOnly, kSameCovers, kDifferentCovers };

constexpr _SettingMap CoverOptionMap[] = {
    {"No Covers", kNoCovers},     {"Front Cover Only", kFrontOnly},       {"Back Cover Only", kBackOnly},
    {"Same Covers", kSameCovers}, {"Different Covers", kDifferentCovers},
};

// In the order of CoverOptionMap and of CoverSidesImagedMap.
constexpr const char* kOptionPictures[] = {"None", "FrontOnly", "BackOnly", "Same", "Different"};
// Indexed with the popup's value less one: item 3 takes index 2, "BackSide".
constexpr const char* kSidesPictures[] = {"Blank", "FrontSide", "BackSide", "BothSides"};

// The front and the back cover have the same controls, ten numbers apart.
struct CoverLayout {
    // The other IDs are counted from here. With 3100 the sides popup is 3102 and the tray popup
    // 3107; with 3110 they are 3112 and 3117.
    SInt32 firstID;
    FourCharCode sidesCommand;
    const char* trayOption;

    constexpr ControlID id(SInt32 offset) const { return {kPDESignature, firstID + offset}; }
    constexpr StockControls::IDs stock() const { return {.summary = id(0), .icon = id(4), .button = id(1)}; }
    constexpr ControlID sidesPopup() const { return id(2); }
    constexpr ControlID sidesPicture() const { return id(3); }
    constexpr ControlID trayPopup() const { return id(7); }
};

// Constants at namespace scope, since a CoverEditor keeps a reference to its layout.
constexpr CoverLayout kFrontLayout{3100, 'Cfpo', "OVFrontCoverSheet"};
constexpr CoverLayout kBackLayout{3110, 'Cbpo', "OVBackCoverSheet"};

// The working copy of one cover, with its controls.
class CoverEditor {
public:
    // Works on a copy of the original, which may be null for no cover. The stock controls start
    // out empty, and show fills them. The handlers capture this, so the editor must stay where it
    // is until the dialog has ended.
    CoverEditor(ModalDialog& dialog, const CoverLayout& layout, DialogMode mode, const Cover* original)
        : cover(CopyCover(original)),
          dialog(dialog),
          layout(layout),
          stock(dialog, layout.stock(), mode, kJobContextCovers, nullptr),
          sidesPopup(dialog.control(layout.sidesPopup())),
          trayPopup(dialog.control(layout.trayPopup()))
    {
        PopulatePopupButtonFromMap(dialog.bundle(), sidesPopup, CoverSidesImagedMap, kJobContextCovers,
                                   layout.sidesCommand);
        PPDPopulatePopupWithChoices(trayPopup, PPDGetCurrent(), layout.trayOption, false);

        EventHandlers& handlers = dialog.handlers();
        // The handler follows cover without a test. That holds because show disables the popup
        // while there is no cover.
        handlers.onCommand(sidesPopup, layout.sidesCommand,
                           [this] { cover->setSidesImaged(GetPopupButtonTicketValue(sidesPopup)); });
        handlers.onCommand(trayPopup, kCommandStockSource, [this] { takeTray(); });
        handlers.install(dialog.control(layout.sidesPicture()), {kEventControlDraw}, PictureHandler([this] {
                             // The popup's value must be 1 to 4 here; show falls back to item 1
                             // when there is nothing to select.
                             const char* sides = kSidesPictures[GetControlValue(sidesPopup) - 1];
                             return PictureLayers{Format("SpclPgs_CoversPrinting-%@.gif", sides)};
                         }));
    }

    // Leaves a cover that is already there as it is, so it can run after any command without
    // losing settings.
    void setPresent(bool present)
    {
        if (!present) {
            cover.reset();
        } else if (!cover) {
            cover = std::make_unique<Cover>();
            DefaultStock(cover->stock(), kJobContextCovers);
            // Has to follow the defaults, so that the tray shown in the popup wins over the
            // default source. Without trays the default stays.
            takeTray();
        }
    }

    // Without a cover the tray popup keeps its choice, and setPresent takes that choice over if a
    // cover is added later. The two fallbacks to item 1 change the control and not the cover.
    void show(bool editable)
    {
        stock.show(cover ? cover->stock() : nullptr);
        if (!cover || !SetPopupButtonToTicketValue(sidesPopup, cover->sidesImaged()))
            SetControlValue(sidesPopup, 1);
        if (cover && !SetPopupButtonToTicketValue(trayPopup, cover->stock()->source()))
            SetControlValue(trayPopup, 1);
        dialog.setEnabled({layout.stock().button, layout.sidesPopup()}, cover && editable);
        // Stays disabled when the printer's PPD offers no tray for this cover, as the menu is then
        // empty.
        SetControlEnabled(trayPopup, cover && editable && hasTrays());
    }

    // Null means that there is no such cover. ApplyOption reads and writes it directly, and after
    // OK it is moved out.
    std::unique_ptr<Cover> cover;

private:
    bool hasTrays() const { return CountMenuItems(GetControlMenu(trayPopup)) > 0; }

    // Needs a cover when there are trays; setPresent calls it just after making one, and the popup
    // is disabled without one.
    void takeTray()
    {
        if (hasTrays())
            cover->stock()->setSource(GetPopupButtonTicketValue(trayPopup));
    }

    ModalDialog& dialog;
    const CoverLayout& layout;
    StockControls stock;
    ControlRef sidesPopup;
    ControlRef trayPopup;
};

CoverOption OptionFor(const Cover* front, const Cover* back)
{
    // Compared by value, so two separate covers with equal settings open as the same covers.
    if (front && back)
        return *front == *back ? kSameCovers : kDifferentCovers;
    if (front)
        return kFrontOnly;
    return back ? kBackOnly : kNoCovers;
}

// Makes the covers agree with the option that is shown, and the controls with the covers.
void ApplyOption(ModalDialog& dialog, CoverEditor& front, CoverEditor& back)
{
    const SInt32 option = GetPopupButtonTicketValue(dialog.control(kOptionPopup));
    front.setPresent(option != kNoCovers && option != kBackOnly);
    back.setPresent(option != kNoCovers && option != kFrontOnly);
    // Repeated after each command, so an edit of the front cover reaches the back cover at once.
    // Both covers exist here, because this option passes both tests above. If the option then
    // changes to different covers, the back one starts from this copy.
    if (option == kSameCovers)
        *back.cover = *front.cover;
    front.show(true);
    back.show(option != kSameCovers);
    // The pictures are drawn from the popups' values, so the window has to be redrawn after these
    // change.
    InvalidateControl(GetRootControl(dialog.window()));
}

// A cover that stays keeps its address, and so its place in the panel's selection.
void TakeCover(std::unique_ptr<Cover>& kept, std::unique_ptr<Cover> edited)
{
    // With both present just the contents are copied. Otherwise the pointer is moved, which adopts
    // a new cover or, if edited is null, deletes the kept one.
    if (kept && edited)
        *kept = *edited;
    else
        kept = std::move(edited);
}

}  // namespace

OSStatus RunModalCoversDialog(CFBundleRef bundle, DialogMode mode, Stock* jobStock, const Ticket& ticket,
                              std::unique_ptr<Cover>* front, std::unique_ptr<Cover>* back, SInt16* item)
{
    if (!bundle || !front || !back || !item)
        return paramErr;

    ModalDialog dialog(bundle, kSpecialPagesInterfaceFile, "Covers");
    if (!dialog)
        return dialog.status();

    // The title goes by whether there is a cover already and not by mode, so the Add button can
    // also open the dialog under the Edit title.
    dialog.setTitle(*front || *back ? "Covers Dialog Title Edit" : "Covers Dialog Title Add");
    dialog.setHelpPage("special_pages/db_add_covers_d.html");
    const StockControls jobSettings(dialog, kJobStockControls, mode, kJobContextJob, jobStock);
    CoverEditor frontEditor(dialog, kFrontLayout, mode, front->get());
    CoverEditor backEditor(dialog, kBackLayout, mode, back->get());

    ControlRef optionPopup = dialog.control(kOptionPopup);
    PopulatePopupButtonFromMap(bundle, optionPopup, CoverOptionMap, kJobContextCovers, kCommandCoverOption);
    // Must precede the first apply, which reads the popup to decide which working copies to keep.
    SetPopupButtonToTicketValue(optionPopup, OptionFor(front->get(), back->get()));
    // A booklet's front cover is its back cover too.
    SetMenuItemEnabled(GetControlMenu(optionPopup), TicketToUI(CoverOptionMap, kFrontOnly),
                       !ticket.boolean(kBookletLayoutKey).value_or(false));
    dialog.handlers().install(dialog.control(kOptionPicture), {kEventControlDraw}, PictureHandler([&] {
                                  const char* option = kOptionPictures[GetControlValue(optionPopup) - 1];
                                  return PictureLayers{Format("SpclPgs_CoversOptions_%@.gif", option)};
                              }));

    // Every command passes the window last, OK included, when its own control has dealt with it.
    const auto apply = [&] { ApplyOption(dialog, frontEditor, backEditor); };
    dialog.handlers().observe(dialog.window(), {kEventCommandProcess}, apply);
    // Changes just the popup; the covers are removed by the apply that follows the command.
    dialog.onCommand(kCommandDefaults, [&] { SetPopupButtonToTicketValue(optionPopup, kNoCovers); });
    apply();

    *item = dialog.run();
    if (*item == kDialogOK) {
        // Saved before the first cover is replaced, so that one Undo brings back both. After
        // Cancel the working copies are dropped with their editors.
        SaveUndoState();
        TakeCover(*front, std::move(frontEditor.cover));
        TakeCover(*back, std::move(backEditor.cover));
    }
    return noErr;
}
