/*
 * Builds small job tickets as text, imports them without a dialog and compares single settings of
 * the resulting dictionary with expected text. The helpers make fragments that a test joins with
 * +, wraps with JobTicket and hands to Imported; Setting then reads one path. What the importer
 * accepts depends on the device profile loaded through the ODP calls, which is shared state and
 * not an argument. A test that wants another profile must therefore install it with UseProfile
 * before it imports. One test also holds the importer's feature table against its own cases, so a
 * new row there needs a case here.
 */
#include <set>

#include "jobticket/import/Feature.h"
#include "jobticket/import/ImportTest.h"

namespace {

// Gives one element of syntax 1setOf with a value element for each string. The line break before
// each value puts white space between the elements, so the cases built here also show that such
// text is not taken for a value.
std::string Members(const std::string& tag, const std::string& syntax, const std::vector<std::string>& values)
{
    std::string members;
    for (const std::string& value : values)
        members += "\n" + Element("value", syntax, value);
    return Element(tag, "1setOf", members);
}

// Puts several members into one media-col. Joining two At("media-col/...") calls would instead
// give two separate media-col elements, which is what the weight case with an empty Medium before
// it tries out.
std::string Medium(const std::string& members)
{
    return Element("media-col", "collection", members);
}

// Takes text, not numbers, so that a case can pass a size that does not fit 32 bits. The unit is a
// hundredth of a millimetre: Letter is 21600 by 27900.
std::string Size(const std::string& x, const std::string& y)
{
    return At("media-col/media-size", "collection",
              Element("x-dimension", "integer", x) + Element("y-dimension", "integer", y));
}

std::string Coatings(const std::string& front, const std::string& back)
{
    return Medium(Element("media-front-coating", "keyword", front) + Element("media-back-coating", "keyword", back));
}

// `more` lands beside the page range inside the same override, so its settings belong to those
// pages only. The case with sides in `more` checks this: the job's own .FinishingDuplex must stay
// unset. An empty `last` still writes the upper-bound element, with nothing in it.
std::string Exception(const std::string& first, const std::string& last, const std::string& more = "")
{
    const std::string range = Element("lower-bound", "integer", first) + Element("upper-bound", "integer", last);
    return At("page-overrides/value", "collection", At("pages/value", "rangeOfInteger", range) + more);
}

// Page 0 is a valid position, before the first page, while a count of 0 makes the importer drop
// the insert.
std::string Insert(const std::string& page, const std::string& count)
{
    return At("insert-sheet/value", "collection",
              Element("insert-after-page-number", "integer", page) + Element("insert-count", "integer", count));
}

// The colorant's, each component with its position from 1 as its value.
std::string Mixture(const std::string& model, const std::vector<std::string>& components)
{
    std::string members;
    // Different values reveal a component that is stored under the wrong key: blue is third in the
    // srgb case, so HighlightColorPrintingB must read 3.
    for (size_t each = 0; each < components.size(); ++each)
        members += Element(components[each], "integer", std::to_string(each + 1));
    return At("highlight-colorant-color-custom-col/" + model, "collection", members);
}

// A profile's entry for one keyword. ZUMTValue is the text that stands for the keyword in a job
// ticket; the profile's own name for it is the key under which the caller files this entry.
Dictionary Keyword(const char* zumtValue)
{
    return Dict({{"Properties", Dict({{"ZUMTValue", zumtValue}})}});
}

// Adds the ZUMT property by which the features for job tickets are picked out of a profile.
// `properties` is a copy, so the addition does not reach the caller's list.
Dictionary ProfileFeature(const std::string& id, const Entries& syntax, Entries properties = {})
{
    properties.emplace_back("ZUMT", true);
    return Dict({{"ID", id}, {"Properties", Dict(properties)}, {"Syntax", Dict(syntax)}});
}

}  // namespace

// Runs against the profile that the fixture's constructor loads, so the limits below are that
// printer's and not general ones.
TEST_F(ImportTest, ChecksValuesAgainstTheSamplePrintersProfile)
{
    const std::string weight = "media-col/media-weight-metric";
    const std::string saveName = "job-save-disposition/save-info/value/save-name";
    const char* colorant = ".HighlightColorOptionsJob/HiglightPrintingColor";
    // On its own this only announces a mixed colour. The cases show that the colour stays unset
    // until a complete set of components follows: red and green alone are not enough.
    const std::string mixed = At("highlight-colorant", "keyword", "other");
    const std::string booklet = "finishings-col/booklet-making";
    const auto trim = [](const std::string& type, const std::string& width) {
        return Element("booklet-trim-type", "keyword", type) + Element("booklet-trim-width", "integer", width);
    };
    const auto bounds = [](const std::string& lower, const std::string& upper) {
        return Element("lower-bound", "integer", lower) + Element("upper-bound", "integer", upper);
    };
    // Some numbers are chosen to look valid once cut to 32 bits: 4294967376 is 2^32 + 80,
    // 4294988896 is 2^32 + 21600 and 4294967299 is 2^32 + 3. They must be refused, so the range
    // has to be checked before the number is narrowed.
    const struct {
        // Several rows come in pairs around a limit: weight 253 is taken and 254 is not, width
        // 10160 but not 10159, modulus 254 but not 255. A value can also fail in part: a finishing
        // template of 31 characters loses its name, yet .FinishingOptions still becomes 22.
        std::string attributes;
        // "unset" is how Setting shows -2147483648, and "absent" stands for a key that the
        // dictionary lacks; the two are different results. For a list the text is its number of
        // entries, so a refused insert gives "0".
        const char *path, *value;
    } cases[] = {
        {"", ".FinishingDuplex", "unset"},
        {"", ".OutputOrder", "1"},
        {"", ".JobNotesMessage", ""},
        {"", ".JobNotesRecipientUseLoginName", "absent"},
        {"", ".FinishingOffsetEnableSubset", "0"},
        {At("sides", "keyword", "three-sided"), ".FinishingDuplex", "unset"},
        {At("sides", "collection", "one-sided"), ".FinishingDuplex", "unset"},
        {At("page-rotation", "keyword", ""), ".AdvancedRotateImage180", "0"},
        {At(weight, "integer", "253"), ".JobLevelStock/Weight", "253"},
        {At(weight, "integer", "254"), ".JobLevelStock/Weight", "unset"},
        {At(weight, "integer", "80g"), ".JobLevelStock/Weight", "unset"},
        {At(weight, "integer", "4294967376"), ".JobLevelStock/Weight", "unset"},
        {Medium("") + At(weight, "integer", "80"), ".JobLevelStock/Weight", "80"},
        {At("job-recipient-name", "name", "A &amp; <![CDATA[<B>]]>"), ".JobNotesRecipient", "A & <B>"},
        {At("job-recipient-name", "name", "Ann"), ".JobNotesRecipientUseLoginName", "false"},
        {At("job-recipient-name", "name", std::string(256, 'x')), ".JobNotesRecipient", "absent"},
        {At(saveName, "name", "Café"), ".JobType/UseJobName", "false"},
        {At(saveName, "name", "a/b"), ".JobType/SavedJobName", "absent"},
        {At("job-save-disposition/save-disposition", "keyword", "print-save"), ".JobType/JobType", "3"},
        {At("job-save-disposition/save-disposition", "keyword", "print-save"), ".JobType/SaveDisposition", "2"},

        {Size("21600", "27900"), ".JobLevelStock/Size", "1"},
        {Size("17800", "25400"), ".JobLevelStock/Size", "75"},
        {Size("10160", "48260"), ".JobLevelStock/Size", "75"},
        {Size("10159", "48260"), ".JobLevelStock/Size", "unset"},
        {Size("0", "0"), ".JobLevelStock/Size", "unset"},
        {Size("4294988896", "27900"), ".JobLevelStock/Size", "unset"},
        {At("media-col/media-color", "name", "Teal"), ".JobLevelStock/Color", "10"},
        {Coatings("glossy", "none"), ".JobLevelStock/SidesCoated", "2"},
        {Coatings("none", "matte"), ".JobLevelStock/SidesCoated", "2"},
        {Coatings("none", "matte"), ".JobLevelStock/kCoatingType", "5"},
        {Coatings("none", "sticky"), ".JobLevelStock/SidesCoated", "unset"},

        {Members("finishings", "enum", {"20", "29"}), ".FinishingStaple1Value", "5"},
        {Members("finishings", "enum", {"20", "29"}), ".FinishingOptions", "9"},
        {Members("finishings", "enum", {"93", "7", "94"}), ".FinishingHolePunchValue", "33"},
        {Members("finishings", "name", {"Glue"}), ".FinishingOptions", "22"},
        {Members("job-offset", "keyword", {"offset-subset", "offset-set"}), ".FinishingOffset", "5"},
        {At("forms-col/value/form-cycle-start", "integer", "0"), ".BackgroundFormsOptions/ApplyPagesFrom", "2"},

        {Exception("2", ""), ".SpecialPages.ExceptionList", "0"},
        {Exception("2", "4294967299"), ".SpecialPages.ExceptionList", "0"},
        {Exception("-2", "3"), ".SpecialPages.ExceptionList", "0"},
        {Exception("2", "3", At("sides", "keyword", "one-sided")), ".FinishingDuplex", "unset"},
        {Insert("0", "2"), ".SpecialPages.InsertList", "1"},
        {Insert("", "2"), ".SpecialPages.InsertList", "0"},
        {Insert("3", "0"), ".SpecialPages.InsertList", "0"},
        // What the inserts and exceptions dialogs take: pages up to 9,999,999, and 1 to 99,999 sheets.
        {Insert("9999999", "99999"), ".SpecialPages.InsertList", "1"},
        {Insert("3", "100000"), ".SpecialPages.InsertList", "0"},
        {Insert("10000000", "2"), ".SpecialPages.InsertList", "0"},
        {Exception("2", "10000000"), ".SpecialPages.ExceptionList", "0"},
        {Medium(Element("media-type", "name", "Tabs") + Element("media-order-count", "integer", "254")),
         ".JobLevelStock/Modulus", "254"},
        {Medium(Element("media-type", "name", "Tabs") + Element("media-order-count", "integer", "255")),
         ".JobLevelStock/Modulus", "unset"},
        {mixed, colorant, "unset"},
        {mixed + Mixture("color-srgb-col", {"color-srgb-red", "color-srgb-green"}), colorant, "unset"},
        {mixed + Mixture("color-srgb-col", {"color-srgb-red", "color-srgb-green", "color-srgb-blue"}),
         ".HighlightColorOptionsJob/HighlightColorPrintingB", "3"},
        {mixed + Mixture("color-hsv-col", {"color-hsv-hue", "color-hsv-saturation", "color-hsv-value"}),
         ".HighlightColorOptionsJob/HighlightColorPrintingRGB", "false"},
        {At("highlight-colorant-color", "name", "orvel-custom-color-7"), colorant, "15"},
        {At("highlight-colorant-color", "name", "orvel-custom-color-7"),
         ".HighlightColorOptionsJob/HighlightOrvelPrintingColor", "7"},
        {At("highlight-colorant-color", "name", "orvel-custom-color-7x"), colorant, "unset"},

        {Members("finishings", "enum", {"3"}), ".FinishingOptions", "1"},
        {Members("finishings", "enum", {"256"}), ".FinishingCoilPunchValue", "257"},
        {Members("finishings", "enum", {"256"}), ".FinishingOptions", "58"},
        {Members("finishings", "enum", {"255"}), ".FinishingCoilPunchValue", "unset"},
        {At("finishings-col/finishing-template", "name", "Glue"), ".FinishingCustom", "Glue"},
        {At("finishings-col/finishing-template", "name", std::string(31, 'x')), ".FinishingCustom", ""},
        {At("finishings-col/finishing-template", "name", std::string(31, 'x')), ".FinishingOptions", "22"},
        {At("finishings-col/finishing-template", "keyword", "Glue"), ".FinishingOptions", "unset"},
        {"", ".FinishingTrimLengthValue", "-1"},
        {"", ".FinishingSquareFoldValue", "-1"},
        {At(booklet, "collection", trim("trim-width", "13000")), ".FinishingTrimLengthValue", "13000"},
        {At(booklet, "collection", trim("trim-width", "0")), ".FinishingTrimLengthValue", "-1"},
        {At(booklet, "collection", trim("trim-width", "-5")), ".FinishingTrimLengthValue", "-1"},
        // The trim dialog offers 119.70 to 137.70 mm for a Letter page, and at most 146.52 mm for any sheet of A4.
        {At(booklet, "collection", trim("trim-width", "5000")), ".FinishingTrimLengthValue", "-1"},
        {At(booklet, "collection", trim("trim-width", "100000")), ".FinishingTrimLengthValue", "-1"},
        {At(booklet, "collection", trim("none", "13000")), ".FinishingTrimLengthValue", "-1"},
        {At(booklet + "/booklet-square-fold-type", "keyword", "low-1"), ".FinishingSquareFoldValue", "65"},
        {At(booklet + "/booklet-square-fold-type", "keyword", "flat"), ".FinishingSquareFoldValue", "-1"},
        {At("page-ranges/value", "rangeOfInteger", bounds("3", "9")), ".PagesToPrintFrom", "3"},
        {At("page-ranges/value", "rangeOfInteger", bounds("3", "9")), ".PagesToPrintSelected", "1"},
        {At("page-ranges/value", "rangeOfInteger", bounds("0", "9")), ".PagesToPrintSelected", "0"},
        {At("page-ranges/value", "rangeOfInteger", bounds("3", "10000000")), ".PagesToPrintTo", "absent"},
        {"", ".PagesToPrintSelected", "0"},
        {"", "com.orvel.Act.zumt.On", "absent"},
        {At("job-account-id", "name", "lab"), "com.orvel.Act.zumt.On", "3"},
        {At("job-account-id", "name", "lab"), "com.orvel.Act.zumt.UID", ""},
        {At("job-accounting-user-id", "name", std::string(80, 'x')), "com.orvel.Act.zumt.UID", ""},
        // The ID fields refuse what separates the fields of the printer's records, and no key types a control.
        {At("job-accounting-user-id", "name", "Ann &amp; Co=1"), "com.orvel.Act.zumt.UID", "Ann & Co=1"},
        {At("job-accounting-user-id", "name", "ann;lab"), "com.orvel.Act.zumt.UID", ""},
        {At("job-account-id", "name", "lab/2"), "com.orvel.Act.zumt.AID", ""},
        {At("job-account-id", "name", "lab\n2"), "com.orvel.Act.zumt.AID", ""},
        {At("job-account-id", "name", "lab&#x7f;"), "com.orvel.Act.zumt.AID", ""},
        {"", ".JobType/PadEnable", "false"},
        {At("pad-printing/pad-printing-type", "keyword", "pads-single-no-cover"), ".PadBackCover", "No Back Cover"},
        {At("pad-printing/pad-printing-type", "keyword", "pads-single-no-cover"), ".JobType/PadEnable", "true"},
        {At("pad-printing/number-of-sheets-per-pad", "integer", "0"), ".PagesPerPads", "absent"},
        {At("pad-printing/number-of-sheets-per-pad", "integer", "0"), ".PadBackCover", "Printer Default"},
        {At("media-col/media-key", "name", "Linen"), ".JobLevelStock/CustomNameOnly", "true"},
        {At("media-col/media-key", "name", ""), ".JobLevelStock/CustomNameOnly", "absent"},
        {At("media", "keyword", "post-fuser-inserter"), ".JobLevelStock/Source", "10"},
        {At("media", "keyword", "manual-feed"), ".JobLevelStock/Source", "absent"},
        {Size("27900", "21600"), ".JobLevelStock/Size", "75"},

        {At("cover-back/cover-type", "keyword", "no-cover"), ".SpecialPages.BackCover/SidesImaged", "1"},
        {At("cover-back/cover-back/cover-type", "keyword", "print-both"),
         ".SpecialPages.BackCover/com.orvel.print.SpecialPages.BackCover", "absent"},
    };
    // Each case imports into a new, empty dictionary, so no row depends on the ones before it.
    for (const auto& c : cases)
        EXPECT_EQ(Setting(Imported(JobTicket(c.attributes)), c.path), c.value) << c.attributes << ' ' << c.path;
}

TEST_F(ImportTest, LaterFileLeavesNothingOfAnEarlierStockOrFinishing)
{
    // The first file sets a stock colour and a staple; the second names a size and says nothing of
    // either.
    const Dictionary result = Imported(JobTicket(At("media-col/media-color", "name", "Teal") +
                                                 Members("finishings", "enum", {"20"}) + At("cover-front", "", "")));
    // The returned dictionary is ignored and the checks read `result`, so they rely on a copied
    // Dictionary sharing its contents with the original.
    Imported(JobTicket(Size("21000", "29700")), result);
    EXPECT_EQ(Setting(result, ".JobLevelStock/Size"), "4");
    // A media-col replaces the whole stock. If it were merged key by key, Teal would remain on the
    // A4 paper of the second file.
    EXPECT_EQ(Setting(result, ".JobLevelStock/Color"), "absent");
    // The second file has no finishings element, and that too must undo the staple: a missing
    // element resets the finishing.
    EXPECT_EQ(Setting(result, ".FinishingOptions"), "unset");
    EXPECT_EQ(Setting(result, ".SpecialPages.FrontCover/SidesImaged"), "1");
}

TEST_F(ImportTest, ReadsTheFeaturesOfOtherPrinters)
{
    // Without a keyword, the feature takes numbers and names.
    const struct {
        // `element` is a path below the template attributes. `keyword` is the profile's name for a
        // choice, not the text in the ticket; null selects the variant with numbers and names.
        const char *id, *element, *keyword;
        // The first character is a shorthand that the loop replaces: H/FCTRC-like paths start in
        // the highlight colour dictionary, F/ in the full colour one, and a dot stays a dot.
        std::string path;
        // Without a keyword this is also the content of the element, so "7" and "Named" must come
        // back as they went in.
        const char* value;
    } cases[] = {
        {"OutputColor", "color-effects-type", "Grayscale", ".FinishingOutputColor", "1"},
        {"HoldJob", "job-save-disposition/job-hold-until", "Hold", ".JobType/JobType", "2"},
        {"LightenDarken", "adjust-bw-darkness-value", nullptr, ".LightenDarken", "7"},
        {"TonerSaver", "toner-saver", "On", ".TonerSaver", "true"},
        {"Antialiasing", "anti-aliasing", "Enabled", ".Antialiasing", "2"},
        {"TessimEmulation", "adjust-bw-darkness-mode", "Enabled", ".TessimEmulation", "3"},
        {"OPISubstitution", "opi-image-insertion", "Disabled", ".OPISubsitution", "3"},
        {"OPIPrescan", "opi-image-pre-scan", "Gather", ".OPIPrescan", "4"},
        {"HighlightPrintingColor", "highlight-colorant", "UseLoaded", "H/HiglightPrintingColor", "14"},
        {"HighlightMappingColor", "highlight-map-color", "Black", "H/HighlightMappingColor", "9"},
        {"HighlightMappingAlgorithm", "highlight-map", "Pictorial", "H/HighlightMappingAlgorithm", "2"},
        {"HighlightMismatchAction", "highlight-colorant-mismatch", "HoldJob", "H/HighlightMismatchAction", "3"},
        {"ColorTRC", "trc/trc-name", nullptr, "F/FCTRC", "Named"},
        {"ColorOutputGraphicRendering", "rendering-intent-graphics", "Saturation", "F/GraphicRendering", "1"},
        {"ColorOutputImageRendering", "rendering-intent-images", "Perceptual", "F/ImageRendering", "4"},
        {"ColorOutputTextRendering", "rendering-intent-text", "Pure", "F/TextRendering", "5"},
        {"ColorOutputProfile", "color-destination-profile-front", "SystemSpecified", "F/DestinationProfile", "1"},
        {"ColorOutputProfile", "color-destination-profile-back", nullptr, "F/DestinationProfile", "Named"},
        {"ColorLightness", "adjust-lightness", nullptr, "F/FCLightness", "7"},
        {"ColorSaturation", "adjust-saturation", nullptr, "F/FCSaturation", "7"},
        {"ColorContrast", "adjust-contrast", nullptr, "F/FCContrast", "7"},
        {"ColorCastCyanRed", "adjust-cyan-red", nullptr, "F/FCColorCast/FCCyanRed", "7"},
        {"ColorCastMagentaGreen", "adjust-magenta-green", nullptr, "F/FCColorCast/FCMagentaGreen", "7"},
        {"ColorCastYellowBlue", "adjust-yellow-blue", nullptr, "F/FCColorCast/FCYellowBlue", "7"},
        {"ColorRGBSourceProfileImages", "undefined-source-rgb-images", "AdobeRGB", "F/RGBImagesProfile", "6"},
        {"ColorRGBSourceProfileTextAndGraphics", "undefined-source-rgb-text", nullptr, "F/RGBTextAndGraphicsProfile",
         "Named"},
        {"ColorCMYKSourceProfileImages", "undefined-source-cmyk-images", "SwopPlus", "F/CMYKImagesProfile", "15"},
        {"ColorCMYKSourceProfileTextAndGraphics", "undefined-source-cmyk-text", "Native",
         "F/CMYKTextAndGraphicsProfile", "1"},
        {"ColorGraySourceProfileImages", "undefined-source-gray-images", nullptr, "F/GrayImagesProfile", "Named"},
        {"ColorGraySourceProfileTextAndGraphics", "undefined-source-gray-text", nullptr, "F/GrayTextAndGraphicsProfile",
         "Named"},
        {"ColorTrapping", "trapping", "On", "F/FCTrapping", "1"},
        {"ColorTrappingLength", "trap-width-fast", nullptr, "F/FCTrappingFastDirection", "7"},
        {"ColorTrappingWidth", "trap-width-slow", nullptr, "F/FCTrappingSlowDirection", "7"},
        {"ColorBlackOverprint", "black-overprint", "Off", "F/FCBlackOverprint", "2"},
    };

    // Must be filled before the loop, because UseProfile replaces the sample printer's profile.
    // Features which that profile already offers need no case here.
    std::set<std::string> covered;
    for (const DictionaryView shipped : ODPGetFeaturesWithPropertyAndValue("ZUMT", nullptr))
        covered.insert(*shipped.string("ID"));
    for (const auto& c : cases) {
        // The ticket says "standard" whichever keyword is under test, so the importer has to go
        // through the profile: for OutputColor, "standard" leads to Grayscale, and Grayscale to
        // the setting 1.
        const Entries syntax = c.keyword ? Entries{{"Keyword", Dict({{c.keyword, Keyword("standard")}})}}
                                         : Entries{{"Number", Dictionary()}, {"Name", Dictionary()}};
        UseProfile(Dict({{"Any", ProfileFeature(c.id, syntax)}}));
        // The leading N of "Named" decides the syntax. A new case without a keyword whose text
        // begins with another letter would be written as an integer.
        const std::string element = c.keyword ? At(c.element, "keyword", "standard")
                                              : At(c.element, c.value[0] == 'N' ? "name" : "integer", c.value);
        const char* group = c.path[0] == 'H'   ? ".HighlightColorOptionsJob"
                            : c.path[0] == 'F' ? ".FullColorOptions"
                                               : ".";
        EXPECT_EQ(Setting(Imported(JobTicket(element)), group + c.path.substr(1)), c.value) << c.id;
        covered.insert(c.id);
    }

    std::set<std::string> known;
    for (const FeatureRow& row : ZUMTFeatures)
        known.emplace(row.id);
    // Compared in both directions: a table row without a case fails, and so does a feature that
    // has a case, or stands in the sample profile, but no row. Being sets, they ignore that
    // ColorOutputProfile occurs twice.
    EXPECT_EQ(covered, known);
}

TEST_F(ImportTest, FollowsTheProfilesDefaultsAndNamedKeywords)
{
    // NameSyntax, with KeywordsUseNameSyntax on the feature, lets this keyword arrive in an
    // element of syntax name, as the ticket below writes it.
    const Dictionary adobe =
        Dict({{"ID", "AdobeRGB"}, {"Properties", Dict({{"ZUMTValue", "Adobe RGB"}, {"NameSyntax", true}})}});
    // A takes names of at most 9 characters and falls back to House, B takes numbers up to 3 and
    // falls back to 2, and C allows exceptions. D has an ID outside the feature table, which the
    // import must pass over, and E is switched off by its ZUMT property.
    UseProfile(Dict({
        {"A",
         ProfileFeature("ColorRGBSourceProfileImages",
                        {{"Keyword", Dict({{"Adobe", adobe}})}, {"Name", Dict({{"Default", "House"}, {"Length", 9}})}},
                        {{"KeywordsUseNameSyntax", true}})},
        {"B", ProfileFeature("LightenDarken", {{"Number", Dict({{"Default", 2}, {"Maximum", 3}})}})},
        {"C", ProfileFeature("PageExceptions", {})},
        {"D", ProfileFeature("NoSuchFeature", {})},
        {"E", Dict({{"ID", "TonerSaver"}, {"Properties", Dict({{"ZUMT", false}})}})},
    }));
    // A second ODPInitialize without ODPFinalize must not displace the profile in use: the
    // defaults expected below are those of UseProfile.
    ODPInitialize(bundle);

    // The job's lightness of 4 exceeds the maximum of 3 and becomes the default 2, while the
    // page's -1 is kept. The page's profile name has 12 characters, more than the 9 allowed, and
    // becomes House.
    const Dictionary result = Imported(JobTicket(At("undefined-source-rgb-images", "name", "Adobe RGB") +
                                                 At("adjust-bw-darkness-value", "integer", "4") +
                                                 Exception("1", "1",
                                                           At("undefined-source-rgb-images", "name", "Far too long") +
                                                               At("adjust-bw-darkness-value", "integer", "-1"))));
    // The same number as for the keyword itself, not the text "Adobe RGB": a keyword is tried
    // before the name is taken as free text.
    EXPECT_EQ(Setting(result, ".FullColorOptions/RGBImagesProfile"), "6");
    EXPECT_EQ(Setting(result, ".LightenDarken"), "2");
    EXPECT_EQ(Setting(result, ".SpecialPages.ExceptionList/1/FullColorOptionsPage/RGBImagesProfile"), "House");
    EXPECT_EQ(Setting(result, ".SpecialPages.ExceptionList/1/LightenDarken"), "-1");
    // A feature that is switched off leaves no key at all, not even a default.
    EXPECT_EQ(Setting(result, ".TonerSaver"), "absent");
}
