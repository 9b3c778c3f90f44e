// The commands of the finishing menu, and what they do to the panel's settings.
#pragma once

#include "platform/toolbox/Events.h"

struct _PaperOutputContext;

constexpr FourCharCode kCommandFinishingDefault = 'Pdef';
constexpr FourCharCode kCommandNoFinishing = 'None';
constexpr FourCharCode kCommand1Staple = 'Stp1';
constexpr FourCharCode kCommand2Staples = 'Stp2';
constexpr FourCharCode kCommandCenterStaple = 'CStp';
constexpr FourCharCode kCommandBind = 'Bind';
constexpr FourCharCode kCommand2Holes = 'Hpn2';
constexpr FourCharCode kCommand3Holes = 'Hpn3';
constexpr FourCharCode kCommand4Holes = 'Hpn4';
constexpr FourCharCode kCommandFold = 'Fold';
constexpr FourCharCode kCommandCoilPunch = 'Coil';
constexpr FourCharCode kCommandZFoldHalfSheet = 'Zfol';
constexpr FourCharCode kCommandMultipleFinishing = 'FMul';
constexpr FourCharCode kCommandSignatureBooklet = 'FSBM';
constexpr FourCharCode kCommandCustomFinishing = 'Cust';
constexpr FourCharCode kCommandSlipSheets = 'Spsh';
constexpr FourCharCode kCommandOffset = 'Ofsb';
constexpr FourCharCode kCommandPads = 'PADS';
constexpr FourCharCode kCommandBookletCreation = 'Bkcr';

// The panel takes these too, though its own menu has no such items. A fold is the refCon of its item.
constexpr FourCharCode kCommandNoStaples = 'Stp0';
constexpr FourCharCode kCommandNoFold = 'Fld0';
constexpr FourCharCode kCommandBiFold = 'Bfld';
constexpr FourCharCode kCommandCFold = 'Cfld';
constexpr FourCharCode kCommandZFold = 'Zfld';

// Runs the command's dialog, if it has one. Any other command changes nothing.
void CarryOutFinishingCommand(const HICommand& command, _PaperOutputContext& context);
