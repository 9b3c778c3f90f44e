/*
 * Fills a popup with the installed fonts, shows the record's font and size, and copies the choice
 * back after OK. The vector of fonts and the menu items must keep the same order, since the chosen
 * item number is the only link between them.
 */
#include "panels/watermark/editor/FontDialog.h"

#include <cstring>

#include "platform/foundation/Text.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/SpinField.h"

namespace {

constexpr ControlID kFontPopup{kPDESignature, 1001};
constexpr ControlID kSizeArrows{kPDESignature, 1004};

// The fonts, in the order of the items.
std::vector<FontNames> PopulateFontList(ControlRef popup)
{
    std::vector<FontNames> fonts = ListInstalledFonts();
    // Fonts without a full name go before the menu is filled; dropping them later would shift the
    // items against the vector.
    std::erase_if(fonts, [](const FontNames& font) { return font.fullName.empty(); });
    std::ranges::stable_sort(fonts, ATSFontComparator);
    for (const FontNames& font : fonts)
        AppendMenuItem(GetControlMenu(popup), {.text = font.fullName, .isLiteral = true});
    return fonts;
}

}  // namespace

bool ATSFontComparator(const FontNames& one, const FontNames& other)
{
    // Case is ignored. Names that differ only in case compare as equal, and the stable sort leaves
    // them in the order of installation listing.
    return strverscmp(FoldCase(one.fullName).c_str(), FoldCase(other.fullName).c_str()) < 0;
}

OSStatus RunModalFontPanelDialog(CFBundleRef bundle, _WatermarkData* record)
{
    ModalDialog dialog(bundle, "FontPanel", "FontPanel");
    if (!dialog)
        return dialog.status();

    // For a font that has a stand-in here, that is shown; the record keeps its own name unless another is chosen.
    const std::string face = CGFontGetPostScriptName(Adopt(CGFontCreateWithPostScriptName(record->fontName)));
    const auto fonts = PopulateFontList(dialog.control(kFontPopup));
    // Menu items count from 1 and the vector from 0, so the font at index 0 is item 1.
    if (const auto shown = std::ranges::find(fonts, face, &FontNames::postScriptName); shown != fonts.end())
        dialog.setValue(kFontPopup, static_cast<SInt32>(shown - fonts.begin()) + 1);
    const SpinField size(dialog.control(kSizeArrows));
    size.setValue(record->fontSize);

    if (dialog.run() == kDialogOK) {
        if (const SInt32 item = dialog.value(kFontPopup); item > 0 && fonts[item - 1].postScriptName != face)
            record->fontName = FirstBytes(fonts[item - 1].postScriptName, kLongestWatermarkString);
        record->fontSize = size.value();
    }
    return noErr;
}
