// Staples and holes: the kinds of finishing that go into one of four corners, or along one of four edges.
#pragma once

#include <array>
#include <span>
#include <string>

#include "paperoutput/finishing/FinishingCommands.h"
#include "paperoutput/finishing/FinishingSettings.h"

// The edges of a portrait page. A corner lies on two of them.
enum PageEdge : UInt32 { kLeftEdge = 1, kTopEdge = 2, kBottomEdge = 4, kRightEdge = 8 };

struct FinishingPlace {
    UInt32 edges;
    const char* key;
    const char* featureSuffix;
    const char* pictureSuffix;
};

// Both are in the order of the position values.
inline constexpr std::array<FinishingPlace, 4> kPageCorners{{
    {kTopEdge | kLeftEdge, "Portrait - Top Left or Landscape - Top Right", "TL", "TLTR"},
    {kBottomEdge | kLeftEdge, "Portrait - Bottom Left or Landscape - Top Left", "BL", "BLTL"},
    {kTopEdge | kRightEdge, "Portrait - Top Right or Landscape - Bottom Right", "TR", "TRBR"},
    {kBottomEdge | kRightEdge, "Portrait - Bottom Right or Landscape - Bottom Left", "BR", "BRBL"},
}};
inline constexpr std::array<FinishingPlace, 4> kPageEdges{{
    {kLeftEdge, "Portrait - Left or Landscape - Top", "L", "LT"},
    {kTopEdge, "Portrait - Top or Landscape - Right", "T", "TR"},
    {kBottomEdge, "Portrait - Bottom or Landscape - Left", "B", "BL"},
    {kRightEdge, "Portrait - Right or Landscape - Bottom", "R", "RB"},
}};

struct PlacedFinishing {
    const char* key;
    FourCharCode command;
    SInt32 finishingOptions;  // when it is the job's only finishing
    SInt32 FinishingSettings::*position;
    SInt32 firstPosition;
    std::span<const FinishingPlace> places;
    const char* featurePrefix;
    const char* picturePrefix;
    SInt32 holes = kNotChosen;

    // NULL for a value that is none of its positions.
    const FinishingPlace* placeAt(SInt32 value) const;
    SInt32 positionOf(const FinishingPlace& place) const;

    bool isInstalled() const;
    bool isInstalledAt(const FinishingPlace& place) const;

    // An overlay for the sheet of that series of pictures.
    std::string picture(const FinishingPlace& place, std::string_view series = "ProductionFinishing") const;
};

inline constexpr PlacedFinishing kOneStaple{
    "1 Staple",     kCommand1Staple, kFinishing1Staple, &FinishingSettings::staple1Value,
    kStapleTopLeft, kPageCorners,    "1Staple",         "1St"};
inline constexpr PlacedFinishing kTwoStaples{
    "2 Staples",     kCommand2Staples, kFinishing2Staples, &FinishingSettings::staple2Value,
    kTwoStaplesLeft, kPageEdges,       "2Staples",         "2St"};
inline constexpr PlacedFinishing kCenterStaple{"Center Staple",
                                               kCommandCenterStaple,
                                               kFinishingCenterStaple,
                                               &FinishingSettings::stapleCenterValue,
                                               kCenterStapleLeft,
                                               kPageEdges,
                                               "1Staple",
                                               "CtSt"};

constexpr PlacedFinishing HolePunch(HoleCount holes, const char* key, FourCharCode command, const char* featurePrefix,
                                    const char* picturePrefix)
{
    return {key,        command,    kFinishingHolePunch, &FinishingSettings::holePunchValue,
            kPunchLeft, kPageEdges, featurePrefix,       picturePrefix,
            holes};
}

inline constexpr PlacedFinishing kTwoHolePunch =
    HolePunch(kTwoHoles, "2 Hole Punch", kCommand2Holes, "2HolePunch", "2Hp");
inline constexpr PlacedFinishing kThreeHolePunch =
    HolePunch(kThreeHoles, "3 Hole Punch", kCommand3Holes, "3HolePunch", "3Hp");
inline constexpr PlacedFinishing kFourHolePunch =
    HolePunch(kFourHoles, "4 Hole Punch", kCommand4Holes, "4HolePunch", "4Hp");

inline constexpr const PlacedFinishing* kStaplings[] = {&kOneStaple, &kTwoStaples, &kCenterStaple};
inline constexpr const PlacedFinishing* kHolePunches[] = {&kTwoHolePunch, &kThreeHolePunch, &kFourHolePunch};

// NULL for a value that is no HoleCount.
const PlacedFinishing* FindHolePunch(SInt32 holes);

// One of them in its place. Either may be NULL: the kind when there is none, the place when it is not known.
struct Placement {
    const PlacedFinishing* kind = nullptr;
    const FinishingPlace* place = nullptr;

    UInt32 edges() const { return place ? place->edges : 0; }
};

// Those that the job's finishing includes.
Placement StaplesOf(const FinishingSettings& settings);
Placement HolesOf(const FinishingSettings& settings);
