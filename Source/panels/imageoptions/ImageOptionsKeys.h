// The ticket keys of the Image Options panel, and the dictionary form of an image shift.
#pragma once

#include "platform/Types.h"

constexpr char kResolutionKey[] = "com.orvel.print.Resolution";
constexpr char kHalftoneScreenKey[] = "com.orvel.print.HalftoneScreen";
constexpr char kInvertImageOptionsKey[] = "com.orvel.print.InvertImageOptions";
constexpr char kImageShiftOptionsJobKey[] = "com.orvel.print.ImageShiftOptionsJob";
constexpr char kImageShiftOptionsPageKey[] = "com.orvel.print.ImageShiftOptionsPage";

enum Resolution : SInt32 {
    kResolution300 = 1,
    kResolution600,
    kResolution1200x600,
    kResolution1200,
    kResolution1800 = 7,
};

// Those that the panel offers, in lines per inch.
enum HalftoneScreen : SInt32 {
    kHalftone85 = 16,
    kHalftone106 = 17,
    kHalftone125 = 30,
    kHalftone156 = 31,
    kHalftone150 = 51,
};

namespace InvertImageKey {
constexpr char kNegative[] = "NegativeImage";
constexpr char kMirror[] = "MirrorImage";
}  // namespace InvertImageKey

// With kFullPrecision the offsets are in 1/100 mm; without it, in the units that kInches names.
namespace ImageShiftKey {
constexpr char kOption[] = "Option";
constexpr char kInches[] = "Inches";
constexpr char kFullPrecision[] = "FullPrecision";
constexpr char kX1[] = "X1";
constexpr char kY1[] = "Y1";
constexpr char kX2[] = "X2";
constexpr char kY2[] = "Y2";
}  // namespace ImageShiftKey

// The steps of those units, 1/100 inch and 1/10 mm, in 1/100 mm.
constexpr double kImageShiftInchStep = 25.4;
constexpr double kImageShiftMillimeterStep = 10;

// How side 2 follows side 1: mirrored is the opposite shift, in tandem the same.
enum ImageShiftOption : SInt32 {
    kShiftIndependent = 1,
    kShiftMirror,  // in no menu; the same as kShiftMirrorBoth
    kShiftMirrorX,
    kShiftMirrorY,
    kShiftMirrorBoth,
    kShiftMirrorXTandemY,
    kShiftMirrorYTandemX,
    kShiftTandemX,
    kShiftTandemY,
    kShiftTandemBoth,
};
