// The columns of the Named Paper list: what each shows, what the search finds in it, and how it sorts.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "platform/foundation/CFBundle.h"
#include "platform/toolbox/DataBrowser.h"
#include "stock/library/StockLibrary.h"

enum PaperColumnProperty : DataBrowserPropertyID {
    kStatusColumn = 'StAt',
    kNameColumn = 'NaMe',
    kSizeColumn = 'SiZe',
    kColorColumn = 'CoLr',
    kTypeColumn = 'TyPe',
    kPunchedColumn = 'HoLe',
    kWeightColumn = 'WeIg',
    kSidesCoatedColumn = 'SdCt',
    kCoatingTypeColumn = 'CtTy',
    kFinishColumn = 'UnCt',
    kGrainColumn = 'GrAi',
    kDescriptionColumn = 'DeSc',
    kCommentColumn = 'CoMm',
};

// Empty where a cell has no text.
std::string PaperCellText(CFBundleRef bundle, const Stock& stock, DataBrowserPropertyID column);
// The file name of a status's icon.
const char* PaperStatusIcon(SInt32 status);
std::string PaperHelpTag(CFBundleRef bundle, JobContext context, const StockLibrary& entry,
                         DataBrowserPropertyID column);

// Whether one of the paper's texts, shown or not, begins with `search`, ignoring case.
bool PaperMatchesSearch(CFBundleRef bundle, const Stock& stock, std::string_view search);

// Papers stand in the order of these.
struct PaperSortKey {
    bool lacksLabel = false;
    SInt32 number = 0;
    SInt32 secondNumber = 0;
    std::string text = {};  // both are folded
    std::string name = {};

    auto operator<=>(const PaperSortKey&) const = default;
};

PaperSortKey MakePaperSortKey(CFBundleRef bundle, const StockLibrary& entry, DataBrowserPropertyID column);
