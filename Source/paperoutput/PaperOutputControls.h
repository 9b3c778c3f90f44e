// The controls of the Paper/Output panel, and how they show its settings. Before the first Open there are none, and
// these calls do nothing.
#pragma once

#include "paperoutput/PaperOutputContext.h"

namespace PaperOutputControl {
constexpr ControlID kJobTypePopup{kPDESignature, 102};
constexpr ControlID kJobTypeSetupButton{kPDESignature, 103};
constexpr ControlID kJobTypeIcon{kPDESignature, 104};
constexpr ControlID kPaperSummary{kPDESignature, 106};
constexpr ControlID kStockMenuButton{kPDESignature, 107};
constexpr ControlID kPaperIcon{kPDESignature, 108};
constexpr ControlID kDuplexPopup{kPDESignature, 110};
constexpr ControlID kDuplexIcon{kPDESignature, 111};
constexpr ControlID kFinishingSummary{kPDESignature, 122};
constexpr ControlID kFinishingMenuButton{kPDESignature, 123};
constexpr ControlID kFinishingIcon{kPDESignature, 124};
constexpr ControlID kOutputDestinationPopup{kPDESignature, 126};
}  // namespace PaperOutputControl

MenuRef GetFinishingMenu(const _PaperOutputContext& context);
void EnablePadsItem(const _PaperOutputContext& context, bool enabled);

bool JobTypeHasSetup(SInt32 jobType);

// The pop-up, the set-up button and the icon.
void ShowJobType(const _PaperOutputContext& context);
// A booklet layout is always two-sided.
void ShowDuplex(const _PaperOutputContext& context);
// The menu's marks, the summary and the icon.
void ShowFinishing(const _PaperOutputContext& context);
// Everything, once the job's stock and its special pages have had their say.
void ShowSettings(_PaperOutputContext& context);

enum SeparatorMode : SInt32 { kNoSeparators = 0, kBlankSeparators = 2, kPrintedSeparators };

// Adds a line on the sheets between transparencies to a stock's summary.
OSStatus AppendSeparatorSummary(ControlRef view, CFBundleRef bundle, SInt32 separatorMode, const Stock& stock);

OSStatus pdeShellPaperOutputDrawIconEventHandler(const Event& event, _PaperOutputContext& context);
