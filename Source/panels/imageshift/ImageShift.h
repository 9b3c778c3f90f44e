// Image shift: how far the printed image moves on each side of the sheet, for the job or for an exception page.
#pragma once

#include "panels/imageoptions/ImageOptionsKeys.h"
#include "paperoutput/PaperOutputKeys.h"
#include "services/settings/PaperSizes.h"
#include "services/settings/SettingMap.h"
#include "services/ticket/Values.h"

struct _IS_Options {
    SInt32 stockSize = kStockSizeLetter;  // only shown in the dialog
    SInt32 plex = kUnset;                 // decides which options the dialog offers
    SInt32 option = kUnset;
    bool inches = true;  // the offsets are in 1/100 inch, or else in 1/10 mm
    SInt32 x1 = 0;
    SInt32 x2 = 0;
    SInt32 y1 = 0;
    SInt32 y2 = 0;
};

inline constexpr _SettingMap ImageShiftOptions2SidedMap[] = {
    {"PrinterDefault", kUnset},
    {"Independent", kShiftIndependent},
    {"MirrorX", kShiftMirrorX},
    {"MirrorY", kShiftMirrorY},
    {"MirrorBoth", kShiftMirrorBoth},
    {"MirrorXTandemY", kShiftMirrorXTandemY},
    {"MirrorYTandemX", kShiftMirrorYTandemX},
    {"TandemX", kShiftTandemX},
    {"TandemY", kShiftTandemY},
    {"TandemBoth", kShiftTandemBoth},
};
inline constexpr SettingMap ImageShiftOptions1SidedMap = SettingMap(ImageShiftOptions2SidedMap).first(2);

inline constexpr _SettingMap PlexMap[] = {
    {"PrinterDefault", kUnset},
    {"Simplex", kSimplex},
    {"DuplexLong", kDuplexLongEdge},
    {"DuplexShort", kDuplexShortEdge},
};

// The value under which the menus list an option.
constexpr SInt32 ListedImageShiftOption(SInt32 option)
{
    return option == kShiftMirror ? kShiftMirrorBoth : option;
}

// NULL while the option is unset.
Ref<CFDictionaryRef> ImageShiftCreateTicketFromOptions(const _IS_Options& options);
// Leaves the stock size and the plex alone.
void ImageShiftSetOptionsFromTicket(_IS_Options* options, DictionaryView dictionary);

// Both sides' offsets, or the text of an unset value.
OSStatus UpdateImageShiftSummary(CFBundleRef bundle, ControlRef view, const _IS_Options& options, JobContext context);

// For any spin field that holds a shift. Neither rewrites the field.
void SetISSpinControlRange(ControlRef arrows, bool horizontal, bool inches);
void SetISSpinControlDisplayDecimals(ControlRef arrows, bool inches);
