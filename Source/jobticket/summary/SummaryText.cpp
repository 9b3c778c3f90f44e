/*
 * Turns a job's settings into a localized, indented text with sections for job notes, setup,
 * output and image adjustment. Each call builds one Summary, whose sections append to a shared
 * string in a fixed order. A setting first becomes an optional text through a table or map, and
 * the functions that add lines drop it if it is empty, so unknown values vanish without special
 * cases. Staples, holes and binding take another path: their text is found by the distance of the
 * value from the first one of its kind.
 */
#include "jobticket/summary/SummaryText.h"

#include "jobticket/JobTicketKeys.h"
#include "jobticket/Settings.h"
#include "panels/advanced/AdvancedKeys.h"
#include "panels/jobnotes/JobNotesKeys.h"
#include "paperoutput/PaperOutputMaps.h"
#include "services/OutputBins.h"
#include "services/settings/Localization.h"
#include "stock/StockMaps.h"
#include "stock/StockValues.h"

namespace {

// These come on top of the blank line that closes the last section, so the text ends with five.
constexpr int kBlankLinesAtEnd = 4;

// These tables give the key of each value's text.
constexpr KeywordRow kOutputLocations[] = {
    {"Auto", kBinAuto},           {"TopTray", kBinTop},         {"TopTray", kBinFirstTop},
    {"StackerTray", kBinStacker}, {"StackerTray1", kBinUpper},  {"StackerTray2", kBinLower},
    {"Top Tray 1", kBinTopTray1}, {"Top Tray 2", kBinTopTray2},
};
constexpr KeywordRow kShiftOptions[] = {
    {"Independent", kShiftIndependent},
    {"Mirror", kShiftMirror},
    {"MirrorX", kShiftMirrorX},
    {"MirrorY", kShiftMirrorY},
    {"MirrorBoth", kShiftMirrorBoth},
    {"MirrorXTandemY", kShiftMirrorXTandemY},
    {"MirrorYTandemX", kShiftMirrorYTandemX},
    {"TandemX", kShiftTandemX},
    {"TandemY", kShiftTandemY},
    {"TandemBoth", kShiftTandemBoth},
};
constexpr KeywordRow kRotations[] = {{"PrinterDefault", kRotatePrinterDefault}, {"Off", kRotateOff}, {"On", kRotateOn}};
// A finishing choice that is missing here is not an error: addSingleFinishing also tries it as a
// hole punch position.
constexpr KeywordRow kPlainChoices[] = {{"None", kFinishingNone},
                                        {"SignatureBookletMaker", kFinishingSignatureBooklet}};
// This table and kFolds both read kFinishingFoldKey. The finishing choice decides which of them
// applies.
constexpr KeywordRow kTriFolds[] = {{"FoldCFold", kFoldCTriFold}, {"FoldZFold", kFoldZTriFold}};
constexpr KeywordRow kBooklets[] = {{"BookletFold", kBookletFoldOnly}, {"BookletFoldStaple", kBookletFoldAndStaple}};
constexpr KeywordRow kZFolds[] = {{"ZFoldLeftBind", kZFoldLeftBind}, {"ZFoldRightBind", kZFoldRightBind}};
constexpr KeywordRow kFolds[] = {
    {"BiFoldSingleInside", kFoldBiFoldInside}, {"BiFoldSingleOutside", kFoldBiFoldOutside},
    {"BiFoldMultipleInside", kFoldBooklet},    {"BiFoldMultipleOutside", kFoldBiFoldMultipleOutside},
    {"CTriFoldInside", kFoldCInside},          {"CTriFoldOutside", kFoldCOutside},
    {"ZTriFoldInside", kFoldZInside},          {"ZTriFoldOutside", kFoldZOutside},
};

// One place on the sheet, named as seen with the page upright and with the page turned.
struct Position {
    const char* portrait;
    const char* landscape;
};

// The order is that of the staple values from kStapleTopLeft on. Moving a row would give staples
// the text of another corner.
constexpr Position kCorners[] = {
    {"Portrait - Top Left", "Landscape - Top Right"},
    {"Portrait - Bottom Left", "Landscape - Top Left"},
    {"Portrait - Top Right", "Landscape - Bottom Right"},
    {"Portrait - Bottom Right", "Landscape - Bottom Left"},
};
// Two staples, center staples and holes share this table, so the values of each must run left,
// top, bottom, right.
constexpr Position kEdges[] = {
    {"Portrait - Left", "Landscape - Top"},
    {"Portrait - Top", "Landscape - Right"},
    {"Portrait - Bottom", "Landscape - Left"},
    {"Portrait - Right", "Landscape - Bottom"},
};
// The binding values are left and right with nothing between them, so the two edges are picked out
// of kEdges to stand side by side.
constexpr Position kBindingEdges[] = {kEdges[0], kEdges[3]};

// Its values count through its positions.
struct Placement {
    const char* kind;
    // The value that belongs to the first position; the next value belongs to the second, and so
    // on.
    SInt32 firstValue;
    std::span<const Position> positions;
};

// addStaple tries the same value on all three, so their ranges must not overlap. Each range is as
// long as its list of positions, here four values.
constexpr Placement kStaples[] = {
    {"1 Staple", kStapleTopLeft, kCorners},
    {"2 Staples", kTwoStaplesLeft, kEdges},
    {"Center Staple", kCenterStapleLeft, kEdges},
};
constexpr Placement kHolePunch{"HolePunch", kPunchLeft, kEdges};
constexpr Placement kBinding{"Bind", kBindLeft, kBindingEdges};

using Text = std::optional<std::string>;

// A line whose value is missing, or has no text, is left out.
class Summary {
public:
    // The bundle is not retained, so the caller must keep it alive while the summary is built.
    Summary(CFBundleRef resources, DictionaryView job) : bundle(resources), settings(job) {}

    // The text is never cleared, so a second call on the same object would add everything again.
    std::string build()
    {
        addSection("JobNotes", &Summary::addJobNotes);
        addSection("Job Setup", &Summary::addJobSetup);
        addSection("Output", &Summary::addOutput);
        addSection("Image Adjustment", &Summary::addImageAdjustment);
        for (int line = 0; line < kBlankLinesAtEnd; ++line)
            addLine(" ");
        return text;
    }

private:
    std::string localized(std::string_view key) const { return Localized(bundle, key); }
    // An empty key means that the map has no text for the value. It must not be localized, or the
    // line would appear with nothing in it.
    Text textOfKey(std::string_view key) const { return key.empty() ? Text() : localized(key); }

    // A value that is missing and a value without a row both come out as no text, and the line is
    // left out.
    Text textOf(KeywordMap keys, std::optional<SInt32> value) const
    {
        const char* key = value ? KeywordForValue(keys, *value) : nullptr;
        return key ? localized(key) : Text();
    }

    Text textOf(SettingMap map, std::optional<SInt32> value) const
    {
        return value ? textOfKey(LocalizedKeyForTicketValue(map, *value)) : Text();
    }

    // The line break goes in front of every line but the first, so the text does not end with one.
    // Blank lines are passed as a space.
    void addLine(const std::string& line) { text += (text.empty() ? "" : "\n") + line; }

    void addSection(const char* title, void (Summary::*addLines)())
    {
        // The title is written before anything is known about the section, so it appears even when
        // no setting follows.
        addLine(localized(title));
        (this->*addLines)();
        addLine(" ");
    }

    // An empty string is still a value and prints the label with its colon. That is how the
    // headings above details are made; only a missing value drops the line.
    void addSetting(const char* label, const Text& value)
    {
        if (value)
            addLine("\t\t" + localized(label) + localized(":") + *value);
    }

    void addDetail(const Text& detail)
    {
        if (detail)
            addLine("\t\t\t" + *detail);
    }

    // Joins label and value into one detail, which the other overload indents one tab deeper than
    // a setting.
    void addDetail(const char* label, const Text& value)
    {
        if (value)
            addDetail(localized(label) + " = " + *value);
    }

    void addJobNotes()
    {
        addSetting("Job Name", settings.string(kJobNotesJobNameKey));
        addSetting("Sender Name", settings.string(kJobNotesSenderNameKey));
        addSetting("Recipient Name", settings.string(kJobNotesRecipientKey));
        addSetting("SpecialInstructions", settings.string(kJobNotesMessageKey));
        addSetting("AdditionalInfo", settings.string(kJobNotesAdditionalInfoKey));
    }

    void addJobSetup()
    {
        addSetting("Duplex", textOf(DuplexMap, settings.integer(kFinishingDuplexKey)));
        // Without a stock for the job, the heading for the paper is left out too.
        if (const DictionaryView stock = settings.dictionary(kJobLevelStockKey))
            addStock(stock);
    }

    void addStock(DictionaryView stock)
    {
        using namespace StockKey;
        addSetting("PaperStock", "");
        if (const auto size = stock.integer(kSize))
            addDetail("StockSize", textOfKey(LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, *size)));
        addDetail("StockColor", textOf(CompleteStockColorMap, stock.integer(kColor)));
        addDetail("StockType", textOf(CompleteStockTypeMap, stock.integer(kType)));
        addDetail("StockName", stock.string(kCustomName));
        if (const auto weight = GivenSetting(stock, kWeight))
            addDetail("StockWeight", Format("%d %@", *weight, localized("gsm")));
        addDetail("SidesCoated", textOf(SidesCoatedMap, stock.integer(kSidesCoated)));
        addDetail("CoatingType", textOf(CoatingTypeMap, stock.integer(kCoatingType)));
        // A missing description also differs from "" and gets this far, but addDetail drops it.
        // The test is there for the empty one, which would print a label with nothing after it.
        if (const Text description = stock.string(kDescription); description != "")
            addDetail("StockDescription", description);
    }

    void addOutput()
    {
        // Without the setting there is no line at all, which is not the same as "Off".
        if (const auto slipSheet = settings.integer(kFinishingSlipSheetKey))
            addSetting("SlipSheet", localized(IsChosen(*slipSheet) ? "On" : "Off"));
        if (const auto choice = settings.integer(kFinishingOptionsKey)) {
            addSetting("Stapling/Finishing", "");
            // Both calls get the same choice, and each adds only what it recognizes.
            addSingleFinishing(*choice);
            addCombinedFinishing(*choice);
        }
        addSetting("Output Location", textOf(kOutputLocations, settings.integer(kOutputDestinationKey)));
    }

    void addSingleFinishing(SInt32 choice)
    {
        // Each named case reads its detail from a key of its own, except that the two folds share
        // one. The default covers choices that are complete in themselves.
        switch (choice) {
        case kFinishingBind:
            return addPlacement(kBinding, FinishingValue(settings, kFinishingBindKey));
        case kFinishingTriFold:
            return addDetail(textOf(kTriFolds, settings.integer(kFinishingFoldKey)));
        case kFinishingCustom:
            return addDetail(settings.string(kFinishingCustomKey));
        case kFinishingBooklet:
            return addDetail(textOf(kBooklets, settings.integer(kBookletFoldStapleKey)));
        case kFinishingFold:
            return addDetail(textOf(kFolds, settings.integer(kFinishingFoldKey)));
        default:
            addDetail(textOf(kPlainChoices, choice));
            // Here the choice itself may be a punch position. Any other value falls outside the
            // range and adds nothing.
            addPlacement(kHolePunch, choice);
        }
    }

    // The three that a job may have together.
    void addCombinedFinishing(SInt32 choice)
    {
        // The tests are independent, so one choice can add a Z-fold, holes and staples, in this
        // order.
        if (IncludesZFoldHalfSheet(choice))
            addDetail(textOf(kZFolds, settings.integer(kFinishingZFoldKey)));
        if (IncludesHoles(choice))
            addPlacement(kHolePunch, FinishingValue(settings, kFinishingHolePunchKey));
        if (IncludesStaples(choice))
            addStaple();
    }

    void addStaple()
    {
        if (!settings.value(kFinishingStaple1Key))
            return;
        // The staple value doesn't say which kind it is, so every kind is tried and those whose
        // range it misses add nothing.
        for (const Placement& kind : kStaples)
            addPlacement(kind, StapleValue(settings));
    }

    void addPlacement(const Placement& placement, SInt32 value)
    {
        // A value two above kStapleTopLeft gives index 2, "Portrait - Top Right" and "Landscape -
        // Bottom Right". The subtraction is done in 64 bits so that no 32-bit value can overflow
        // it.
        const SInt64 index = SInt64{value} - placement.firstValue;
        if (index < 0 || index >= std::ssize(placement.positions))
            return;
        const Position& position = placement.positions[static_cast<size_t>(index)];
        const std::string comma = localized(",");
        // Before translation, such a line reads "1 Staple,Portrait - Top Left,Landscape - Top
        // Right".
        addDetail(localized(placement.kind) + comma + localized(position.portrait) + comma +
                  localized(position.landscape));
    }

    void addImageAdjustment()
    {
        const DictionaryView shift = settings.dictionary(kImageShiftOptionsJobKey);
        addSetting("ImageShift", textOf(kShiftOptions, shift.integer(ImageShiftKey::kOption)));
        addSetting("Rotation", textOf(kRotations, settings.integer(kRotateImage180Key)));
    }

    CFBundleRef bundle;
    DictionaryView settings;
    std::string text;
};

}  // namespace

std::string buildSummaryText(CFBundleRef bundle, DictionaryView settings)
{
    return Summary(bundle, settings).build();
}
