// Staples, holes and a Z fold in one dialog. MultipleFinishing has the rules; this shows them.
#include "paperoutput/finishing/FinishingMenu.h"
#include "paperoutput/finishing/dialogs/FinishingDialogs.h"
#include "paperoutput/finishing/multiple/MultipleFinishing.h"
#include "services/settings/SettingMap.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr ControlID kPicture{kPDESignature, 1009};
constexpr ControlID kZFoldLabel{kPDESignature, 1013};
constexpr ControlID kZFoldPopup{kPDESignature, 1014};

constexpr FourCharCode kCommandNoHoles = 'Hpn0';
constexpr FourCharCode kCommandNoZFold = 'Zfl0';

// The commands tie these items to the rules: setUpZFold maps one to false and the other to true.
constexpr _SettingMap kZFoldItems[] = {
    {"None", kZFoldNone, kCommandNoZFold},
    {"Z Fold Half Sheet Enabled", kFinishingZFoldHalfSheet, kCommandZFoldHalfSheet},
};

// What differs between the two popups. The member pointer lets one setUp serve both staples and
// holes.
struct KindPopup {
    ControlID id;
    FourCharCode noneCommand;
    std::span<const PlacedFinishing* const> kinds;
    void (MultipleFinishing::*choose)(const PlacedFinishing*);
};
constexpr KindPopup kStaplingPopup{
    {kPDESignature, 1001}, kCommandNoStaples, kStaplings, &MultipleFinishing::chooseStapling};
constexpr KindPopup kPunchingPopup{
    {kPDESignature, 1003}, kCommandNoHoles, kHolePunches, &MultipleFinishing::choosePunching};

// Its radio buttons have the IDs that follow the label's.
struct PlaceGroup {
    ControlID label;
    size_t radioCount;
    void (MultipleFinishing::*choose)(size_t);

    // The primary label 1004 gives the buttons 1005 to 1008, and the secondary label 1010 gives
    // 1011 and 1012. A fifth primary button would take 1009, the ID of the picture.
    ControlID radio(size_t index) const { return {label.signature, label.id + 1 + static_cast<SInt32>(index)}; }
};
constexpr PlaceGroup kPrimaryGroup{{kPDESignature, 1004}, 4, &MultipleFinishing::choosePrimary};
constexpr PlaceGroup kSecondaryGroup{{kPDESignature, 1010}, 2, &MultipleFinishing::chooseSecondary};

// Choices go straight into the MultipleFinishing it refers to, which must outlive the dialog. The
// controls keep no state of their own that counts: after each choice show sets them again from the
// rules.
class MultipleFinishingDialog : public ModalDialog {
public:
    MultipleFinishingDialog(CFBundleRef bundle, MultipleFinishing& edited)
        : ModalDialog(bundle, "Finishing", "Multiple"), finishing(edited)
    {
        setHelpPage("paper_output/finishing/db_multiple_finishing_db_d.htm");
        // The menus have to be filled before show, which looks up their items by command.
        setUp(kStaplingPopup);
        setUp(kPunchingPopup);
        setUp(kPrimaryGroup);
        setUp(kSecondaryGroup);
        setUpZFold();
        handlers().install(control(kPicture), {kEventControlDraw},
                           PictureHandler([this] { return finishing.picture(); }));
        show();
    }

private:
    template <class Choice>
    void chooseOn(FourCharCode command, void (MultipleFinishing::*choose)(Choice), std::type_identity_t<Choice> choice)
    {
        // The handler runs long after this call has returned, so it copies the method and the
        // choice.
        onCommand(command, [=, this] {
            (finishing.*choose)(choice);
            // Everything is shown again because one choice can change others: three holes remove
            // two staples, and a new place can end the Z fold.
            show();
        });
    }

    void setUp(const KindPopup& popup)
    {
        MenuRef menu = GetControlMenu(control(popup.id));
        const auto offer = [&](const char* key, FourCharCode command, const PlacedFinishing* kind) {
            AppendMenuItem(menu, {Localized(bundle(), key), command});
            chooseOn(command, popup.choose, kind);
        };
        offer("None", popup.noneCommand, nullptr);
        for (const PlacedFinishing* kind : popup.kinds) {
            // Kinds that are not installed are left out of the menu, so an item's position does
            // not tell its kind. Only the command does.
            if (kind->isInstalled())
                offer(kind->key, kind->command, kind);
        }
    }

    void setUp(const PlaceGroup& group)
    {
        // Each button brings its own command ID. Its index is passed on as the index into the list
        // of places, so showPlaces must fill the buttons in that same order.
        for (size_t index = 0; index < group.radioCount; ++index)
            chooseOn(GetControlCommandID(control(group.radio(index))), group.choose, index);
    }

    void setUpZFold()
    {
        PopulatePopupButtonFromMap(bundle(), control(kZFoldPopup), kZFoldItems);
        chooseOn(kCommandNoZFold, &MultipleFinishing::chooseZFold, false);
        chooseOn(kCommandZFoldHalfSheet, &MultipleFinishing::chooseZFold, true);
        setVisible({kZFoldLabel, kZFoldPopup}, IsZFoldHalfSheetInstalled());
    }

    void select(ControlID popup, FourCharCode command)
    {
        // The popup's value is the position of an item in its menu, so the command has to be
        // turned into one.
        setValue(popup, FindMenuItemWithCommand(GetControlMenu(control(popup)), command));
    }

    void showKind(const KindPopup& popup, const PlacedFinishing* kind)
    {
        select(popup.id, kind ? kind->command : popup.noneCommand);
    }

    void showPlaces(const PlaceGroup& group, const char* labelKey, const MultipleFinishing::Places& places,
                    const FinishingPlace* chosen)
    {
        setText(group.label, labelKey);
        setVisible({group.label}, !places.empty());
        // Runs over the buttons, not the places, so that those left over from a longer list are
        // hidden.
        for (size_t index = 0; index < group.radioCount; ++index) {
            const bool used = index < places.size();
            setVisible({group.radio(index)}, used);
            // The test of used keeps the index within the list. A NULL choice matches no place and
            // leaves all the buttons off.
            setValue(group.radio(index), used && places[index] == chosen);
            if (used)
                setText(group.radio(index), places[index]->key);
        }
    }

    void show()
    {
        showKind(kStaplingPopup, finishing.staples().kind);
        showKind(kPunchingPopup, finishing.holes().kind);
        select(kZFoldPopup, finishing.hasZFold() ? kCommandZFoldHalfSheet : kCommandNoZFold);
        // When the fold is not allowed, the rules have already switched it off, so the disabled
        // popup shows "None".
        setEnabled({kZFoldLabel, kZFoldPopup}, finishing.allowsZFold());

        const char* leading = "Staple Location:";
        const char* following = "Hole Punch Location:";
        if (!finishing.staplesLead())
            std::swap(leading, following);
        const auto secondaryPlaces = finishing.secondaryPlaces();
        // Without secondary places there is one place for everything, and the label need not say
        // whose it is.
        showPlaces(kPrimaryGroup, secondaryPlaces.empty() ? "Location:" : leading, finishing.primaryPlaces(),
                   finishing.primaryPlace());
        // An empty list hides the whole group, label included.
        showPlaces(kSecondaryGroup, following, secondaryPlaces, finishing.secondaryPlace());
        // The picture is drawn from the rules at each draw event, so it only has to be marked for
        // drawing.
        InvalidateControl(control(kPicture));
    }

    MultipleFinishing& finishing;
};

}  // namespace

OSStatus RunModalMultipleFinishingDialog(_PaperOutputContext& context)
{
    // A working copy: Cancel, or a dialog that could not be set up, leaves the context as it was.
    MultipleFinishing finishing(context);
    MultipleFinishingDialog dialog(context.bundle, finishing);
    if (dialog && dialog.run() == kDialogOK)
        finishing.store(context);
    return dialog.status();
}
