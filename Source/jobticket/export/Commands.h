// The job template attributes that are made from one number.
#pragma once

#include "jobticket/export/ZUmtWriteContext.h"

enum class ZUmtCommand {
    Copies,
    SheetCollate,
    Sides,
    Orientation,
    OutputBin,
    Darkness,
    TonerSaver,
    JobOffset,
    PagesPerSubset,
    DarknessMode,
    PageRotation,
    SeparatorSheets,
    OPIImageInsertion,
    OPIPreScan,
    AntiAliasing,
    Lightness = 16,
    Contrast,
    Saturation,
    CyanRed,
    MagentaGreen,
    YellowBlue,
    Trapping,
    TrapWidthFast,
    TrapWidthSlow,
    BlackOverprint,
    ImageIntent,
    TextIntent,
    GraphicsIntent,
    PageDelivery,
    ColorEffects,
};

// The values of those commands that do not take the ticket's own.
enum ZUmtSides : SInt32 { kZUmtOneSided, kZUmtLongEdge, kZUmtShortEdge };
enum ZUmtOffset : SInt32 { kZUmtNoOffset, kZUmtOffsetSet, kZUmtOffsetSubset, kZUmtOffsetBoth, kZUmtOffsetJob };
enum ZUmtRotation : SInt32 { kZUmtRotate180, kZUmtRotate0 };
enum ZUmtOutputBin : SInt32 {
    kZUmtBinAutomatic,
    kZUmtBinTop,
    kZUmtBinStacker,
    kZUmtBinSide,
    kZUmtBinTop1,
    kZUmtBinTop2,
    kZUmtBinStacker1,
    kZUmtBinStacker2,
    kZUmtBinStacker3,
    kZUmtBinHighCapacityTop,
    kZUmtBinHighCapacityStacker,
    kZUmtBinTray1,
    kZUmtBinTray2,
};

// Nothing for a value that is not given, or that has no keyword.
void WriteZUmtCommands(const ZUmtWriteContext& out, ZUmtCommand command, std::optional<SInt32> value);

// Of a ticket's Duplex value.
std::optional<SInt32> ZUmtSidesForDuplex(std::optional<SInt32> duplex);

// The same screen for graphics, images and text.
void WriteZUmtHalfTone(const ZUmtWriteContext& out, std::optional<SInt32> screen);

// A set of one range of numbers.
void WriteZUmtRange(const ZUmtWriteContext& out, std::string_view tag, SInt32 lowerBound, SInt32 upperBound);
