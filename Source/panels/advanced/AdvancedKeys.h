// The ticket keys of the Advanced panel.
#pragma once

#include "platform/Types.h"

// The ticket holds the order as an integer of BookletLayoutOrder, although the key ends in Str.
constexpr char kBookletLayoutOrderKey[] = "com.orvel.print.AdvancedBookletLayoutOrderStr";
constexpr char kRotateImage180Key[] = "com.orvel.print.AdvancedRotateImage180";
constexpr char kEmitZUMTKey[] = "com.orvel.print.EmitZUMT";
constexpr char kOutputOrderKey[] = "com.orvel.print.OutputOrder";
constexpr char kPagesToPrintSelectedKey[] = "com.orvel.print.PagesToPrintSelected";
constexpr char kPagesToPrintFromKey[] = "com.orvel.print.PagesToPrintFrom";
constexpr char kPagesToPrintToKey[] = "com.orvel.print.PagesToPrintTo";

enum BookletLayoutOrder : SInt32 { kBookletRightToLeft = 1, kBookletLeftToRight };

// These numbers are stored in tickets, so renumbering them changes what saved tickets mean. The
// default is 0 here but 1 in OutputOrder.
enum RotateImage : SInt32 { kRotatePrinterDefault, kRotateOff, kRotateOn };

enum OutputOrder : SInt32 {
    kOrderPrinterDefault = 1,
    kOrderAscendingFaceDown,
    kOrderDescendingFaceUp,
    kOrderAscendingFaceUp,
    kOrderDescendingFaceDown,
};
