// The numbers in which finishing is kept, in the panel and in the ticket.
#pragma once

#include "services/Conventions.h"

// In the field of any one feature.
constexpr SInt32 kNotChosen = 0;
constexpr SInt32 kFeatureOff = 1;  // pushed aside by a fold or a booklet

// An import leaves kUnset in the fields that its file did not have.
constexpr bool IsChosen(SInt32 featureValue)
{
    return featureValue != kNotChosen && featureValue != kUnset;
}

enum FinishingOptions : SInt32 {
    kFinishingPrinterDefault = 0,
    kFinishingNone = 1,
    kFinishingSlipSheets = 2,
    kFinishingSignatureBooklet = 3,
    kFinishing1Staple = 4,
    kFinishing2Staples = 9,
    kFinishingBind = 14,
    kFinishingTriFold = 18,
    kFinishingCustom = 22,
    kFinishingBooklet = 24,
    kFinishingCenterStaple = 25,
    kFinishingHolePunch = 30,
    kFinishingZFoldHalfSheet = 36,
    kFinishingFold = 40,
    kFinishingStapleAndPunch = 49,
    kFinishingStaplePunchAndZFold,
    kFinishingStapleAndZFold,
    kFinishingPunchAndZFold,
    kFinishingCoilPunch = 58,
};

constexpr bool IncludesStaples(SInt32 options)
{
    return options == kFinishing1Staple || options == kFinishing2Staples || options == kFinishingCenterStaple ||
           options == kFinishingStapleAndPunch || options == kFinishingStaplePunchAndZFold ||
           options == kFinishingStapleAndZFold;
}

constexpr bool IncludesHoles(SInt32 options)
{
    return options == kFinishingHolePunch || options == kFinishingStapleAndPunch ||
           options == kFinishingStaplePunchAndZFold || options == kFinishingPunchAndZFold;
}

constexpr bool IncludesZFoldHalfSheet(SInt32 options)
{
    return options == kFinishingZFoldHalfSheet || options == kFinishingStaplePunchAndZFold ||
           options == kFinishingStapleAndZFold || options == kFinishingPunchAndZFold;
}

// Positions are named for a portrait page.
enum StaplePosition : SInt32 { kStapleTopLeft = 5, kStapleBottomLeft, kStapleTopRight, kStapleBottomRight };
enum TwoStaplesPosition : SInt32 { kTwoStaplesLeft = 10, kTwoStaplesTop, kTwoStaplesBottom, kTwoStaplesRight };
enum CenterStaplePosition : SInt32 {
    kCenterStapleLeft = 26,
    kCenterStapleTop,
    kCenterStapleBottom,
    kCenterStapleRight
};
enum HolePunchPosition : SInt32 { kPunchNoPosition = 31, kPunchLeft, kPunchTop, kPunchBottom, kPunchRight };

enum HoleCount : SInt32 { kTwoHoles = 3, kThreeHoles, kFourHoles };

enum BindEdge : SInt32 { kBindLeft = 15, kBindRight, kBindNone };

enum Fold : SInt32 {
    kFoldNoBookletFinishing = 1,
    kFoldCTriFold = 19,
    kFoldZTriFold,
    kFoldNone,
    kFoldZHalfSheet = 36,
    kFoldBiFoldInside = 41,
    kFoldBiFoldOutside,
    kFoldBooklet,  // several sheets, printed side inside
    kFoldBiFoldMultipleOutside,
    kFoldCInside,
    kFoldCOutside,
    kFoldZInside,
    kFoldZOutside,
    kFoldBookletAndStaple = 53,
};

enum ZFoldHalfSheet : SInt32 { kZFoldNone = 37, kZFoldLeftBind, kZFoldRightBind };

enum CoilPunchEdge : SInt32 { kCoilPunchLeft = 255, kCoilPunchRight = 257 };

// The two values in between are half steps.
enum SquareFold : SInt32 { kSquareFoldMore = 62, kSquareFoldNormal = 64, kSquareFoldLess = 66 };

// In the ticket, for square fold and for the trimmed length.
constexpr SInt32 kSwitchedOff = -1;

enum TrimUnits : SInt32 { kTrimInches = 67, kTrimMillimeters };

enum Offset : SInt32 { kOffsetPrinterDefault = 1, kOffsetNone, kOffsetSets, kOffsetSubsets, kOffsetSetsAndSubsets };

enum SlipSheet : SInt32 { kSlipSheetsOff = 0, kSlipSheetsOn = 2 };

// A dialog's answer when its finisher cannot take the paper of the page format.
constexpr OSStatus kPaperRefusedErr = 0x3f3f3f3f;
