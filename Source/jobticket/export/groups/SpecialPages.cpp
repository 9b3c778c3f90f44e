// The sheets that differ from the job's: covers, the backs of pads, inserts and exception pages.
#include <cmath>

#include "jobticket/JobTicketKeys.h"
#include "jobticket/Settings.h"
#include "jobticket/export/Commands.h"
#include "jobticket/export/groups/Groups.h"
#include "panels/imageoptions/ImageOptionsKeys.h"
#include "platform/foundation/Text.h"
#include "services/settings/SettingMap.h"
#include "specialpages/SpecialPagesKeys.h"

namespace {

// A special page's own elements are indented like its start tag; its medium and its commands, like the job's.
constexpr size_t kMemberTabs = 3;
constexpr size_t kPadTabs = 1;

// 1/100 mm
struct _ImageShiftSelections {
    // The digit is the side of the sheet, not a corner: x1 and y1 shift side 1, x2 and y2 shift
    // side 2, all in the unit given above.
    SInt32 x1, y1, x2, y2;
};

_ImageShiftSelections FillImageShift(DictionaryView shift)
{
    using namespace ImageShiftKey;
    const bool inches = shift.integer(kInches).value_or(0) != 0;
    // Full precision is tested first, so such values pass unscaled even when kInches is nonzero.
    // Without it, the stored numbers count steps, and kInches picks the size of a step. A missing
    // flag does not equal true and so also leads to the steps.
    const double scale = shift.boolean(kFullPrecision) == true ? 1
                         : inches                              ? kImageShiftInchStep
                                                               : kImageShiftMillimeterStep;
    const auto offset = [&](const char* key) {
        // The fraction is cut toward zero before the conversion, so 12.7 becomes 12 and -12.7
        // becomes -12; both directions lose the same amount. A missing key gives 0.
        return RoundToInteger(std::trunc(shift.integer(key).value_or(0) * scale));
    };
    return {offset(kX1), offset(kY1), offset(kX2), offset(kY2)};
}

// Only an absent number becomes 1; a stored 0 stays 0.
SInt32 NumberOrOne(DictionaryView page, const char* key)
{
    return page.integer(key).value_or(1);
}

void WriteZUmtCovers(const ZUmtWriteContext& out, const char* tag, DictionaryView cover)
{
    // Without a cover dictionary the whole collection is left out, which differs from writing one
    // that says "no-cover".
    if (!cover)
        return;
    // A cover without a number of sides is looked up as 1. A number that the table does not have
    // gives NULL, which is written as "no-cover" below.
    const char* type = KeywordForValue(kZUMTCoverTypes, NumberOrOne(cover, SpecialPageKey::kSidesImaged));
    const auto members = out.collection(tag);
    members.keyword("cover-type", type ? type : "no-cover");
    WriteZUMTStock(out, cover.dictionary(SpecialPageKey::kStock));
}

void WriteZUmtInserts(const ZUmtWriteContext& out, DictionaryView insert)
{
    const auto own = out.at(kMemberTabs);
    // Page and count go through `own` for the deeper indentation, while the stock goes through
    // `out`, as for the job. An insert that gives neither number is written as one sheet after
    // page 1.
    own.integer("insert-after-page-number", NumberOrOne(insert, SpecialPageKey::kStartPage));
    own.integer("insert-count", NumberOrOne(insert, SpecialPageKey::kQuantity));
    WriteZUMTStock(out, insert.dictionary(SpecialPageKey::kStock));
}

void WriteZUmtPageExceptions(const ZUmtWriteContext& out, DictionaryView page)
{
    using namespace SpecialPageKey;
    const auto own = out.at(kMemberTabs);
    // The document range is fixed; only the page range below comes from the exception.
    WriteZUmtRange(own, "input-documents", 1, 1);
    WriteZUmtRange(own, "pages", NumberOrOne(page, kStartPage), NumberOrOne(page, kEndPage));
    // Without a usable number of sides, kUnset is passed on instead of a default, so that the page
    // does not claim a choice that it lacks.
    WriteZUmtCommands(out, ZUmtCommand::Sides, ZUmtSidesForDuplex(page.integer(kSidesImaged)).value_or(kUnset));
    WriteZUmtCommands(out, ZUmtCommand::Darkness, GivenSetting(page, kLightenDarken));
    WriteZUMTImageShift(own, page.dictionary(kImageShiftOptionsPageKey));
    WriteZUMTStock(out, page.dictionary(kStock));
    WriteZUMTFullColor(out, page.dictionary(PageColorKey::kFullColorOptions));
    WriteZUMTHighlightColor(out, page.dictionary(PageColorKey::kHighlightColorOptions));
    WriteZUmtCommands(out, ZUmtCommand::AntiAliasing, GivenSetting(page, PageColorKey::kAntialiasing));
    WriteZUmtHalfTone(out, page.integer(kHalftoneScreen));
    WriteZUmtCommands(out, ZUmtCommand::ColorEffects, GivenSetting(page, PageColorKey::kOutputColor));
}

void WriteSpecialPageSet(const ZUmtWriteContext& out, const char* tag, CFArrayRef list,
                         void (*writePage)(const ZUmtWriteContext&, DictionaryView))
{
    const auto pages = CFArrayGetValues(list);
    // This must come before the set is opened, or an empty list would leave an empty element in
    // the ticket.
    if (pages.empty())
        return;
    const auto members = out.set(tag);
    for (const auto& page : pages) {
        if (const DictionaryView dictionary = CFCast<CFDictionaryRef>(page)) {
            // Opened only after the cast succeeded, so an entry that is not a dictionary leaves no
            // empty "value" behind. The object must live until writePage returns: the page is
            // written through `out`, and only this scope places it inside the member.
            const auto member = members.collection("value");
            writePage(out, dictionary);
        }
    }
}

}  // namespace

void WriteZUMTImageShift(const ZUmtWriteContext& out, DictionaryView shift)
{
    if (!shift)
        return;
    // A shift dictionary that is present gets all four elements written, zeros included; only a
    // missing one writes nothing.
    const _ImageShiftSelections offsets = FillImageShift(shift);
    out.integer("x-side1-image-shift", offsets.x1);
    out.integer("x-side2-image-shift", offsets.x2);
    out.integer("y-side1-image-shift", offsets.y1);
    out.integer("y-side2-image-shift", offsets.y2);
}

void WriteZUMTFrontCover(const ZUmtWriteContext& out, DictionaryView settings)
{
    WriteZUmtCovers(out, "cover-front", settings.dictionary(kFrontCoverKey));
}

void WriteZUMTBackCover(const ZUmtWriteContext& out, DictionaryView settings)
{
    WriteZUmtCovers(out, "cover-back", settings.dictionary(kBackCoverKey));
}

void WriteZUMTPad(const ZUmtWriteContext& out, DictionaryView settings)
{
    // Switching pads off leaves their keys in the ticket.
    const bool isSwitchedOff = settings.dictionary(kJobTypeKey).boolean(JobTypeKey::kPadEnable) == false;
    const auto backCover = settings.string(kPadBackCoverKey);
    if (!settings.value(kNumberOfPadsKey) || isSwitchedOff || !backCover)
        return;

    const bool hasBack = CompareIgnoringCase(*backCover, kPadBackCoverBlankText) == 0;
    const bool hasNoBack = CompareIgnoringCase(*backCover, kPadBackCoverNoneText) == 0;
    // Opened for any back cover text. One that is neither the blank nor the none text still gets
    // its sheet count, but no "pad-printing-type".
    const auto pad = out.at(kPadTabs).collection("pad-printing");
    if (hasBack) {
        // The scope of `back` ends with this block, so the stock lands in the back cover, and the
        // sheet count and type that follow belong to the pad itself.
        const auto back = pad.collection("cover-back-pad");
        WriteZUMTStock(out, settings.dictionary(kPadLevelStockKey));
    }
    // Zero stands for no count here: a missing setting and a stored 0 both leave the element out.
    if (const SInt32 sheets = GivenSetting(settings, kPagesPerPadKey).value_or(0))
        pad.integer("number-of-sheets-per-pad", sheets);
    if (hasBack || hasNoBack)
        pad.keyword("pad-printing-type", hasBack ? "pads-single-back-cover" : "pads-single-no-cover");
}

void WriteZUMTInserts(const ZUmtWriteContext& out, DictionaryView settings)
{
    WriteSpecialPageSet(out, "insert-sheet", settings.array(kInsertListKey), WriteZUmtInserts);
}

void WriteZUMTExceptions(const ZUmtWriteContext& out, DictionaryView settings)
{
    WriteSpecialPageSet(out, "page-overrides", settings.array(kExceptionListKey), WriteZUmtPageExceptions);
}
