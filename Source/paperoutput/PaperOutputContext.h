// The state of the Paper/Output panel, which its dialogs edit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "paperoutput/PaperOutputKeys.h"
#include "paperoutput/booklet/BookletSettings.h"
#include "paperoutput/finishing/FinishingSettings.h"
#include "paperoutput/forms/BackgroundFormsOptions.h"
#include "services/plugin/Panel.h"
#include "stock/menu/StockMenu.h"

// What the dictionary under kJobTypeKey says of the job.
struct JobTypeSettings {
    SInt32 jobType = kJobTypeNormal;
    SInt32 mediaType = kUnset;  // the format of a saved job
    bool useJobName = true;
    std::optional<std::string> savedJobName;
    bool useDefaultLocation = true;
    std::optional<std::string> savedJobLocation;
    SInt32 saveDisposition = kSaveOnly;
    std::optional<std::string> passcode;
    SInt64 delayedPrintTime = 0;  // seconds since 1 January 1904, in local time
};

enum PadBackCoverChoice : SInt32 { kPadBackCoverPrinterDefault = 1, kPadBackCoverNone, kPadBackCoverBlank };
// What the ticket says for each choice, in this order.
constexpr const char* kPadBackCoverTexts[] = {kPadBackCoverPrinterDefaultText, kPadBackCoverNoneText,
                                              kPadBackCoverBlankText};

struct PadSettings {
    bool padEnabled = false;
    SInt32 numberOfPads = 0;
    SInt32 pagesPerPad = 0;
    bool padNumberUnset = false;  // left to the printer
    bool padPagesUnset = false;
    SInt32 padBackCoverChoice = kPadBackCoverPrinterDefault;
    std::optional<std::string> padBackCover;
};

// Constructing one makes it `_paperOutputContext`.
struct _PaperOutputContext : PanelContext, JobTypeSettings, FinishingSettings, BookletLayoutSettings, PadSettings {
    _PaperOutputContext();
    ~_PaperOutputContext();

    std::unique_ptr<Stock> jobStock;  // never NULL, but replaced whenever the ticket is read
    Stock padBackCoverStock;
    SInt32 duplex = kSimplex;
    SInt32 outputDestination = kUnset;
    // Pads are printed uncollated. While they are on, this is how the copies were collated before: true, false or
    // not said at all.
    bool padsHoldCollation = false;
    std::optional<bool> collationBeforePads;

    Dictionary jobTypeDictionary;  // keeps the keys that the panel does not know
    BackgroundFormsOptions backgroundForms;

    // The two summary views exist only while the panel is open.
    Rect paperSummaryBounds;
    Rect finishingSummaryBounds;
    _StockMenuCommandEventHandlerData stockMenuData;
};

// NULL outside a print dialog.
extern _PaperOutputContext* _paperOutputContext;
