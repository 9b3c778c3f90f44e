// Covers, inserts, exception pages and pads. Each sheet is read as the job is, with the features that a page can have.
#include "jobticket/Settings.h"
#include "jobticket/import/features/Readers.h"
#include "paperoutput/PaperOutputKeys.h"
#include "specialpages/SpecialPagesKeys.h"

namespace {

// One of the two numbers without which a member of a list means nothing, within what its dialog takes.
struct Field {
    std::string_view path;
    const char* key;
    // Both bounds are inclusive. A number outside them counts as missing and is not moved to the
    // nearest bound.
    SInt32 minimum;
    SInt32 maximum;
};

// What sets one kind of list apart for ReadList: the key it is stored under, the context its pages
// are read in, and the two numbers each member must have.
struct PageList {
    const char* key;
    JobContext kind;
    Field first;
    Field second;
};

constexpr PageList kExceptions{kExceptionListKey,
                               kJobContextExceptions,
                               {".pages.value.lower-bound", SpecialPageKey::kStartPage, 1, kLargestPageNumber},
                               {".pages.value.upper-bound", SpecialPageKey::kEndPage, 1, kLargestPageNumber}};
// An insert keeps the page it follows under kStartPage, the key that an exception uses for its
// first page. The lower bound is kBeforeFirstPage instead of 1, so that a sheet can go in ahead of
// the first page.
constexpr PageList kInserts{
    kInsertListKey,
    kJobContextInserts,
    {".insert-after-page-number", SpecialPageKey::kStartPage, kBeforeFirstPage, kLargestPageNumber},
    {".insert-count", SpecialPageKey::kQuantity, 1, kMostInsertSheets}};

// Nothing reads the job's other settings from a page, and they would be most of its size.
bool AppliesToPages(const FeatureRow& row)
{
    // The Top group mixes features of the job with features of a page, so each row carries its own
    // flag. The other groups are taken or left as a whole.
    if (row.group == FeatureGroup::Top)
        return row.element.pageKey;
    return row.group != FeatureGroup::JobType && row.group != FeatureGroup::BackgroundForms;
}

// The page gets a context of its own, with the member's node as the group and an empty dictionary,
// so its values stay apart from the job's. The job's list of features is used again.
Dictionary ReadPage(ZUMTNode node, JobContext kind, const _ZUMTImportFeatureContext& job)
{
    const _ZUMTImportFeatureContext page{node, Dictionary(), kind, job.features};
    for (const Feature& feature : page.features) {
        if (AppliesToPages(feature.row))
            ZUMTImportFeature(feature, page);
    }
    return page.values;
}

// The back of a pad has a medium and nothing else.
Dictionary ReadMedium(ZUMTNode node, const _ZUMTImportFeatureContext& job)
{
    // Only the Stock features run, and only their group is returned, so the result is a plain
    // stock dictionary and not a whole page.
    const _ZUMTImportFeatureContext sheet{node, Dictionary(), kJobContextCovers, job.features};
    for (const Feature& feature : sheet.features) {
        if (feature.row.group == FeatureGroup::Stock)
            ZUMTImportFeature(feature, sheet);
    }
    return GroupDictionary(sheet, FeatureGroup::Stock);
}

std::optional<SInt32> ReadField(ZUMTNode member, const Field& field)
{
    // An empty optional compares less than any number, so a missing or unreadable number fails the
    // first test and comes out empty. With a minimum of 1, a 0 in the file is dropped the same
    // way.
    const auto number = ZUMTImportGetNodeInteger(ZUMTImportGetNode(member, field.path));
    return number >= field.minimum && number <= field.maximum ? number : std::nullopt;
}

void ReadList(const PageList& list, const Feature& feature, const _ZUMTImportFeatureContext& context,
              Dictionary& values)
{
    const auto pages = Adopt(CFArrayCreateMutable());
    for (const ZUMTNode member : ZUMTImportGetMembers(context.group, feature.row.element.path)) {
        const auto first = ReadField(member, list.first);
        const auto second = ReadField(member, list.second);
        // A member that lacks one of its numbers is skipped alone; the rest of the list is still
        // read.
        if (!first || !second)
            continue;
        Dictionary page = ReadPage(member, list.kind, context);
        // The two numbers are set after the features have run, so that no feature's value replaces
        // them.
        page.set(list.first.key, *first);
        page.set(list.second.key, *second);
        CFArrayAppendValue(pages, page.get());
    }
    // The array is stored even when no member qualified, which leaves an empty list under the key.
    values.set(list.key, pages);
}

void ReadCover(const char* key, const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const ZUMTNode node = ZUMTImportGetNode(context.group, feature.row.element.path);
    // Without a cover element the key is not touched.
    if (!node)
        return;
    Dictionary cover = ReadPage(node, kJobContextCovers, context);
    const auto type = ZUMTImportGetNodeText(ZUMTImportGetNode(node, ".cover-type"));
    // A cover whose type is missing or unknown is still a cover, and counts as blank.
    cover.set(SpecialPageKey::kSidesImaged, ValueForKeyword(kZUMTCoverTypes, type.value_or("")).value_or(kCoverBlank));
    values.set(key, cover);
}

}  // namespace

void ReadExceptions(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ReadList(kExceptions, feature, context, values);
}

void ReadInserts(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ReadList(kInserts, feature, context, values);
}

void ReadFrontCover(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ReadCover(kFrontCoverKey, feature, context, values);
}

void ReadBackCover(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ReadCover(kBackCoverKey, feature, context, values);
}

// The number of pads is not in the file; Paper/Output keeps its own. A job without pads has them off.
void ReadPads(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const ZUMTNode pads = ZUMTImportGetNode(context.group, feature.row.element.path);
    // The switch belongs to the JobType group, not to the values of this feature. It has to be set
    // before the early return, or a job without pads would not have them turned off.
    GroupDictionary(context, FeatureGroup::JobType).set(JobTypeKey::kPadEnable, pads != nullptr);
    if (!pads)
        return;

    const std::string_view type = feature.syntax.keywordOf(ZUMTImportGetNode(pads, ".pad-printing-type"));
    // Two keywords have a text of their own. Any other, or none, leaves the back cover to the
    // printer.
    const bool hasBack = type == "BlankBackCover";
    values.set(kPadBackCoverKey, hasBack                 ? kPadBackCoverBlankText
                                 : type == "NoBackCover" ? kPadBackCoverNoneText
                                                         : kPadBackCoverPrinterDefaultText);
    // The element may hold something other than a number, and then the sheets per pad are not set.
    const auto sheets = feature.syntax.valueOf(ZUMTImportGetNode(pads, ".number-of-sheets-per-pad"));
    if (sheets && sheets->category == SyntaxCategory::Number)
        values.set(kPagesPerPadKey, sheets->number);
    // The medium counts only together with "BlankBackCover"; under another type it is ignored even
    // if the file gives one.
    if (const ZUMTNode back = ZUMTImportGetNode(pads, ".cover-back-pad"); back && hasBack)
        values.set(kPadLevelStockKey, ReadMedium(back, context));
}
