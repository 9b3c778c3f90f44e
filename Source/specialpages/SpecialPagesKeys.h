// The ticket keys of the Special Pages panel, and the dictionary form of a special page.
#pragma once

#include "platform/Types.h"

constexpr char kFrontCoverKey[] = "com.orvel.print.SpecialPages.FrontCover";
constexpr char kBackCoverKey[] = "com.orvel.print.SpecialPages.BackCover";
constexpr char kInsertListKey[] = "com.orvel.print.SpecialPages.InsertList";
constexpr char kExceptionListKey[] = "com.orvel.print.SpecialPages.ExceptionList";

// An exception page keeps its image shift under kImageShiftOptionsPageKey.
namespace SpecialPageKey {
constexpr char kStartPage[] = "StartPage";
constexpr char kStock[] = "Stock";
constexpr char kSidesImaged[] = "SidesImaged";  // a cover's CoverSidesImaged, an exception page's Duplex
constexpr char kQuantity[] = "Quantity";
constexpr char kEndPage[] = "EndPage";
constexpr char kHalftoneScreen[] = "HalftoneScreen";
constexpr char kLightenDarken[] = "LightenDarken";
}  // namespace SpecialPageKey

enum CoverSidesImaged : SInt32 { kCoverBlank = 1, kCoverSide1, kCoverSide2, kCoverBothSides };

// The start page of an insert that goes in front of the job.
constexpr SInt32 kBeforeFirstPage = 0;
constexpr SInt32 kLargestPageNumber = 9999999;
// Of one insert, as far as the inserts dialog counts.
constexpr SInt32 kMostInsertSheets = 99999;
