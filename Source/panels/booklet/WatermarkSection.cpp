// The watermark menu and its preview.
#include "panels/booklet/BookletWatermarkContext.h"
#include "panels/watermark/WatermarkDrawing.h"
#include "panels/watermark/WatermarkStore.h"
#include "panels/watermark/editor/WatermarkEditor.h"
#include "panels/watermark/fonts/WatermarkFont.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/Alerts.h"
#include "services/settings/Localization.h"
#include "services/settings/SettingMap.h"

namespace {

using Context = _BookletWatermarkContext;

constexpr char kWatermarkKey[] = "com.orvel.print.watermark.Watermark";
constexpr char kSubsetFontNameKey[] = "com.orvel.print.watermark.SubsetFontName";
constexpr char kLayerKey[] = "com.orvel.print.watermark.Option";
constexpr char kFirstPageOnlyKey[] = "com.orvel.print.watermark.FirstPageOnly";

constexpr ControlID kWatermarkPopup{kPDESignature, 6007};
constexpr ControlID kPreviewPane{kPDESignature, 6008};

constexpr FourCharCode kCommandNoWatermark = 'QWmX';
constexpr FourCharCode kCommandStoredWatermark = 'QWmW';
constexpr FourCharCode kCommandOptions = 'QWmO';
constexpr FourCharCode kCommandNew = 'QWmN';
constexpr FourCharCode kCommandEdit = 'QWmE';
constexpr FourCharCode kCommandDelete = 'QWmD';

// The stored names follow the first row.
constexpr MenuItemIndex kNoWatermarkItem = 1;

// Each choice carries a command of its own, by which the other functions find the rows. They can't
// go by position, because the stored names push everything after the first row down.
constexpr _SettingMap WatermarkMap[] = {
    {"NoWatermark", 1, kCommandNoWatermark}, {kMenuSeparatorText, -5},
    {"Options", -6, kCommandOptions},        {"New...", -7, kCommandNew},
    {"Edit...", -8, kCommandEdit},           {"Delete", -9, kCommandDelete},
};

// The second column ends up as the items' refCon. One menu holds two settings, told apart by
// value: from kWatermarkAllPages upwards it is a page choice, below that a layer. A new layer
// value must therefore stay below kWatermarkAllPages.
constexpr _SettingMap WatermarkOptionsMap[] = {
    {"WatermarkBackground", kWatermarkBackground, 'QWmB'},
    {"WatermarkBlend", kWatermarkBlend, 'QWmL'},
    {"WatermarkForeground", kWatermarkForeground, 'QWmF'},
    {kMenuSeparatorText, -5},
    {"WatermarkPrintOnAllPages", kWatermarkAllPages, 'QWmA'},
    {"WatermarmPrintOnPage1Only", kWatermarkFirstPageOnly, 'QWm1'},
};

void CreateDefaultWatermarks(CFBundleRef bundle)
{
    constexpr struct {
        const char* textKey;
        CGPoint origin;  // on a Letter page
    } kDefaults[] = {
        {"DraftWatermark", {280.627441, 311.049927}},
        {"ConfidentialWatermark", {201.350601, 231.773102}},
        {"CopyWatermark", {276.36319, 306.785675}},
    };

    std::vector<_WatermarkData> records;
    for (const auto& [textKey, origin] : kDefaults) {
        _WatermarkData& record = records.emplace_back();
        // The defaults go in first, since the lines below replace some of them.
        setDefaultValues(&record, kWatermarkInches);
        record.textString = Localized(bundle, textKey);
        record.fontColor = {0.75, 0.75, 1};
        record.xPos = origin.x;
        record.yPos = origin.y;
    }
    saveDefaultWatermarks(records);
}

// Two names may differ only in case, so the very same spelling goes first.
std::optional<std::string> FindListedName(const Context& context, const std::string& name)
{
    // Returns the spelling in the list, not the one asked for. With "Draft" and "DRAFT" listed,
    // "DRAFT" finds the second and "draft" the first. The menu compares names exactly, so it needs
    // the listed spelling to select the item.
    const auto& names = context.listOfWatermarks;
    auto found = std::ranges::find(names, name);
    if (found == names.end())
        found =
            std::ranges::find_if(names, [&](const std::string& each) { return CompareIgnoringCase(each, name) == 0; });
    return found == names.end() ? std::nullopt : std::optional(*found);
}

// The chosen watermark as it lies on this job's page, which is also how the print path must find it in the store.
_WatermarkData LoadForPage(const Context& context)
{
    // With nothing chosen, or a record that can't be loaded, an empty record is laid out instead,
    // and nothing is saved.
    const auto stored = context.watermark ? loadWatermarkData(*context.watermark) : std::nullopt;
    _WatermarkData record = stored.value_or(_WatermarkData());
    LayOutWatermark(context.page, &record);
    // Writes to the store only if the layout changed something, so that repeated calls for the
    // same page need not save again. The name must match exactly, or the record would be saved
    // under a name other than the chosen one.
    if (stored && record != *stored && record.name() == context.watermark)
        saveWatermarkData(record);
    return record;
}

void renderWatermark(Context& context)
{
    // Loading for the page can also update the store, so even a mere redisplay may write the
    // chosen record. The preview gets its new contents before the pane is invalidated, and the
    // draw event then paints them.
    context.preview.set(context.page, LoadForPage(context));
    InvalidateControl(context.control(kPreviewPane));
}

void PopulateWatermarkMenuFromMapAndHistory(const Context& context, ControlRef popup)
{
    MenuRef menu = GetControlMenu(popup);
    PopulatePopupButtonFromMap(context.bundle, popup, WatermarkMap);
    // The submenu hangs on the Options row, which is looked up by command before the names are
    // inserted.
    MenuRef options = CreateSubmenu(menu, FindMenuItemWithCommand(menu, kCommandOptions));
    PopulateMenuFromMap(context.bundle, options, WatermarkOptionsMap, kJobContextJob);

    MenuItemIndex item = kNoWatermarkItem;
    for (const std::string& name : context.listOfWatermarks) {
        // Inserts after item and then steps on to the new one. The first name goes in after item
        // 1, item becomes 2, and 2 is the value that selects this name.
        InsertMenuItem(menu, item++, {.text = name, .command = kCommandStoredWatermark, .isLiteral = true});
        if (name == context.watermark)
            SetControlValue(popup, item);
    }
}

void MarkWatermarkMenu(const Context& context, MenuRef menu)
{
    // Edit and Delete dereference context.watermark in the event handler, so they have to stay
    // disabled while nothing is chosen.
    const bool hasWatermark = context.watermark.has_value();
    for (const FourCharCode command : {kCommandEdit, kCommandDelete})
        SetMenuItemEnabled(menu, FindMenuItemWithCommand(menu, command), hasWatermark);

    MenuRef options = GetSubmenu(menu, FindMenuItemWithCommand(menu, kCommandOptions));
    // Each item is compared with the setting its value belongs to, which leaves one check among
    // the layers and one among the page choices.
    for (MenuItemIndex item = 1; item <= CountMenuItems(options); ++item) {
        const SInt32 value = GetMenuItem(options, item).refCon;
        SetMenuItemEnabled(options, item, hasWatermark);
        CheckMenuItem(options, item,
                      value == (value >= kWatermarkAllPages ? context.watermarkPages : context.watermarkLayer));
    }
}

void ShowWatermark(Context& context)
{
    // Without a popup, which is the case before the pane is built, nothing is shown and the store
    // isn't touched either. BuildWatermarkSection calls this again.
    ControlRef popup = context.control(kWatermarkPopup);
    if (!popup)
        return;
    // The order matters: marking looks up items and the submenu that populating has just made.
    PopulateWatermarkMenuFromMapAndHistory(context, popup);
    MarkWatermarkMenu(context, GetControlMenu(popup));
    renderWatermark(context);
}

// A record without a name makes a new watermark.
void RunEditor(Context& context, _WatermarkData record, const std::string& formerName)
{
    // Starts as cancelled, so only an explicit OK goes on. The record is a copy, and a cancelled
    // edit is lost with it.
    SInt16 item = kDialogCancel;
    RunModalWatermarkEditorDialog(context.bundle, &record, context.page, &item);
    if (item != kDialogOK)
        return;
    if (!addWatermark(record, formerName))
        return ShowLocalizedCaution(context.bundle, "Watermark Name Header", "Watermark Store Unwritable");
    // The list is read again first, because a new or changed name is found only in the fresh one.
    LoadWatermarks(context);
    context.watermark = FindListedName(context, record.name());
}

void DeleteWatermark(Context& context)
{
    const auto text = [&](const char* key) { return Localized(context.bundle, key); };
    // Any answer other than the default button, which is Yes, leaves the watermark alone.
    if (CFUserNotificationDisplayAlert(AlertLevel::Caution, text("Delete Watermark Header"),
                                       Format(text("Delete Watermark Message"), *context.watermark),
                                       text("Yes Command"), text("No Command")) != AlertResponse::Default)
        return;
    // One that stays in the store stays chosen, and the menu shows what the store holds.
    const bool removed = removeWatermarkData(*context.watermark);
    if (removed)
        context.watermark.reset();
    LoadWatermarks(context);
    if (!removed)
        ShowLocalizedCaution(context.bundle, "Watermark Delete Header", "Watermark Store Unwritable");
}

OSStatus WatermarkMenuEventHandler(const Event& event, Context& context)
{
    // An option's command comes from the submenu, so the item is taken from the menu named in the
    // event and not from the popup's.
    const MenuItem item = GetMenuItem(event.command.menu, event.command.menuItem);
    switch (event.command.commandID) {
    case kCommandNoWatermark:
        context.watermark.reset();
        break;
    case kCommandStoredWatermark:
        context.watermark = item.text;
        break;
    case kCommandNew:
        RunEditor(context, {}, {});
        break;
    case kCommandEdit:
        // If the record can no longer be loaded, no editor opens, and the menu is merely rebuilt
        // below.
        if (const auto record = loadWatermarkData(*context.watermark))
            RunEditor(context, *record, *context.watermark);
        break;
    case kCommandDelete:
        DeleteWatermark(context);
        break;
    default:  // one of the options
        (item.refCon >= kWatermarkAllPages ? context.watermarkPages : context.watermarkLayer) = item.refCon;
    }
    // Rebuilding also puts the popup back on the current watermark after commands that choose
    // none, such as Options or a cancelled New. The event counts as handled, since the value is
    // already set here.
    ShowWatermark(context);
    return noErr;
}

}  // namespace

void LoadWatermarks(Context& context)
{
    // No list at all brings in the defaults, whereas a list that exists but is empty stays empty.
    auto names = loadWatermarkList();
    if (!names) {
        CreateDefaultWatermarks(context.bundle);
        names = loadWatermarkList();
    }
    std::vector<std::string>& list = context.listOfWatermarks = names.value_or(std::vector<std::string>());
    // Drops the first entry if its record is missing or has no name. Only the first one is
    // checked.
    if (!list.empty() && loadWatermarkData(list.front()).value_or(_WatermarkData()).name().empty())
        list.erase(list.begin());
}

void BuildWatermarkSection(Context& context)
{
    ControlRef pane = context.control(kPreviewPane);
    // The preview is painted from what renderWatermark last set. The context is captured by
    // reference and must outlive the handler.
    context.handlers.observe(pane, {kEventControlDraw}, [&context, pane] { context.preview.draw(pane); });
    context.handlers.install(context.control(kWatermarkPopup), {kEventCommandProcess}, WatermarkMenuEventHandler,
                             context);
    ShowWatermark(context);
}

void ReadWatermarkKeys(Context& context, const Ticket& ticket)
{
    const auto name = ticket.string(kWatermarkKey);
    // A name that isn't in the list counts as no watermark. The list must be loaded by now, which
    // Initialize sees to.
    context.watermark = name ? FindListedName(context, *name) : std::nullopt;
    // Any nonzero number means the first page only. Without the keys, the watermark blends and
    // goes on all pages.
    context.watermarkPages =
        ticket.integer(kFirstPageOnlyKey).value_or(0) ? kWatermarkFirstPageOnly : kWatermarkAllPages;
    context.watermarkLayer = ticket.integer(kLayerKey).value_or(kWatermarkBlend);
    ShowWatermark(context);
}

void WriteWatermarkKeys(Context& context, const Ticket& ticket)
{
    // Until the pane is built, the ticket keeps the values it came with.
    if (!context.control(kWatermarkPopup))
        return;
    // With no watermark chosen this removes the name, and the remaining keys are left as they are.
    ticket.setOrRemove(kWatermarkKey, context.watermark);
    if (!context.watermark)
        return;
    // Besides supplying the font, this saves the record as laid out for the page, so the store
    // matches the ticket that names it.
    ticket.setOrRemove(kSubsetFontNameKey, convertFont(LoadForPage(context)));
    ticket.set(kLayerKey, context.watermarkLayer);
    ticket.set(kFirstPageOnlyKey, SInt32{context.watermarkPages != kWatermarkAllPages});
}
