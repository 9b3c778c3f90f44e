/*
 * Works out which pictures stand for a job's finishing, as a list that begins with the sheet.
 * FinishingIconLayers sends whatever has staples or holes to StaplesAndHoles, which adds a picture
 * for each placement to a flat or folded sheet. Other finishings get a single picture: the option
 * picks a table, and PictureFor finds the row for the value that belongs to that option. A value
 * without a row gives an empty list, not an error.
 */
#include "paperoutput/finishing/display/FinishingIcon.h"

#include "paperoutput/finishing/PlacedFinishing.h"

namespace {

constexpr KeywordRow kPlainFinishings[] = {
    {kPrinterDefaultPicture, kFinishingPrinterDefault},
    {kPlainSheetPicture, kFinishingNone},
    {"ProductionFinishing_Slip_Sheets.gif", kFinishingSlipSheets},
    {"ProductionFinishing_Bklt_Fold.gif", kFinishingSignatureBooklet},
    {"ProductionFinishing_Custom.gif", kFinishingCustom},
};

constexpr KeywordRow kTriFolds[] = {{"C_Fold.gif", kFoldCTriFold}, {"Z_Fold.gif", kFoldZTriFold}};

// One fold value can have different pictures in different tables: kFoldBooklet is the layout
// picture here and the plain one in kBooklets. The option therefore has to pick the table before
// the value picks the row.
constexpr KeywordRow kFolds[] = {
    {"ProductionFinishing_BiFold_Inside.gif", kFoldBiFoldInside},
    {"ProductionFinishing_BiFold_Outside.gif", kFoldBiFoldOutside},
    {"ProductionFinishing_Bklt_Fold_Layout.gif", kFoldBooklet},
    {"ProductionFinishing_Bklt_Fold&Stpl_Layout.gif", kFoldBiFoldMultipleOutside},
    {"ProductionFinishing_CTri-Fold_Inside.gif", kFoldCInside},
    {"ProductionFinishing_CTri-Fold_Outside.gif", kFoldCOutside},
    {"ProductionFinishing_ZFold_Inside.gif", kFoldZInside},
    {"ProductionFinishing_ZFold_Outside.gif", kFoldZOutside},
};

constexpr KeywordRow kBooklets[] = {
    {"ProductionFinishing_Bklt_Fold.gif", kFoldBooklet},
    {"ProductionFinishing_BKlt_Fold&Stple.gif", kFoldBookletAndStaple},
};

constexpr KeywordRow kBookletsWithLayout[] = {
    {"ProductionFinishing_Bklt_Fold_Layout.gif", kFoldBooklet},
    {"ProductionFinishing_Bklt_Fold&Stpl_Layout.gif", kFoldBookletAndStaple},
};

constexpr KeywordRow kZFolds[] = {
    {"ProductionFinishing_ZFold_Half_Left.gif", kZFoldLeftBind},
    {"ProductionFinishing_ZFold_Half_Right.gif", kZFoldRightBind},
};

// These two are named for the side of the fold, which is opposite the binding.
constexpr KeywordRow kZFoldBases[] = {
    {"ProductionFinishing_ZFold_HalfSheet-RightBind.gif", kZFoldLeftBind},
    {"ProductionFinishing_ZFold_HalfSheet-LeftBind.gif", kZFoldRightBind},
};

// An import may say where the holes go, but not how many.
Placement ShownHoles(const FinishingSettings& settings)
{
    if (settings.finishingOptions == kFinishingHolePunch && !FindHolePunch(settings.holePunchOptions))
        return {&kFourHolePunch, kFourHolePunch.placeAt(settings.holePunchValue)};
    return HolesOf(settings);
}

PictureLayers StaplesAndHoles(const FinishingSettings& settings)
{
    const bool folded = IncludesZFoldHalfSheet(settings.finishingOptions);
    // Holes alone on a folded sheet are not filtered, because this needs staples as well.
    const bool onlyAtSides = folded && IncludesStaples(settings.finishingOptions);
    // A zFoldValue without a row gives no sheet at all, and the placements are then the only
    // layers.
    PictureLayers layers = folded ? PictureFor(kZFoldBases, settings.zFoldValue) : PictureLayers{kPlainSheetPicture};
    for (const Placement& placement : {ShownHoles(settings), StaplesOf(settings)}) {
        // A folded sheet can be fastened only at its left or right.
        if (placement.place && (!onlyAtSides || placement.edges() & (kLeftEdge | kRightEdge)))
            layers.push_back(placement.kind->picture(*placement.place));
    }
    return layers;
}

}  // namespace

PictureLayers PictureFor(KeywordMap pictures, SInt32 value)
{
    const char* name = KeywordForValue(pictures, value);
    return name ? PictureLayers{name} : PictureLayers();
}

PictureLayers FinishingIconLayers(const FinishingSettings& settings, bool bookletLayout)
{
    const SInt32 options = settings.finishingOptions;
    // This goes before the switch because combined options, such as staples with a Z fold, have no
    // case there and would end in the table of plain finishings.
    if (IncludesStaples(options) || IncludesHoles(options))
        return StaplesAndHoles(settings);
    // Without this test the default case would find the printer default picture and the layout
    // would not show.
    if (options == kFinishingPrinterDefault && bookletLayout)
        return {"ProductionFinishing_Bklt_Layout.gif"};

    switch (options) {
    case kFinishingZFoldHalfSheet:
        return PictureFor(kZFolds, settings.zFoldValue);
    case kFinishingTriFold:
        return PictureFor(kTriFolds, settings.foldValue);
    case kFinishingFold:
        return PictureFor(kFolds, settings.foldValue);
    case kFinishingBooklet:
        return PictureFor(bookletLayout ? kBookletsWithLayout : kBooklets, settings.foldValue);
    default:
        // Here the option itself is the value looked up, as these finishings have no further
        // setting that changes the picture.
        return PictureFor(kPlainFinishings, options);
    }
}
