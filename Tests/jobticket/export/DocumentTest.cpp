// Whole documents, byte for byte. A tab is written as two blanks at the start of a line.
#include <limits>

#include "jobticket/JobTickets.h"

namespace {

// Lets the expected documents be written with blanks although the exported ones hold tabs. Only
// blanks at the start of a line are converted, so "    <a b>" becomes two tabs and "<a b>". The
// indentation must be an even number of blanks, because the second one of a pair is skipped
// without a look at it.
std::string WithTabs(const std::string& text)
{
    std::string document;
    // True from the start, since the first character of the text also begins a line.
    bool isIndentation = true;
    for (size_t index = 0; index < text.size(); ++index) {
        // The first character that is not a blank ends the indentation, and later blanks in the
        // line are copied as they are.
        isIndentation = isIndentation && text[index] == ' ';
        document += isIndentation ? '\t' : text[index];
        // Adds 1 after a tab, which steps over the second blank of the pair, and 0 otherwise.
        index += isIndentation;
        // Stays true after a tab so that the next pair is converted too, and becomes true again
        // after a line break.
        isIndentation = isIndentation || text[index] == '\n';
    }
    return document;
}

// Puts the fixed head and tail around the expected elements. Both arguments have to begin with a
// line break and end without one, as the raw strings in the tests do, because the text around them
// supplies the other breaks. An empty operation leaves no trace, which matches a ticket with
// neither a job name nor a sender. The document ends right after the closing tag, with no line
// break.
std::string Document(const std::string& attributes, const std::string& operation = "")
{
    return WithTabs(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE zumt SYSTEM "zumt-v02025.dtd">
<zumt version="1.0" xml:lang="en-US" jrtv-version="2.01">)" +
                    operation + "\n  <job-template-attributes>" + attributes +
                    "\n  </job-template-attributes>\n</zumt>");
}

// Paper that is known by its name alone: with CustomNameOnly set, the media-col holds just a
// media-key, and the size given here must not appear in the document. A size that leaks into a
// cover, pad, insert or exception page therefore fails the comparison.
Dictionary NamedPaper(const char* name)
{
    return Dict({{"CustomName", name}, {"CustomNameOnly", true}, {"Size", 4}});
}

// A ticket with settings for nearly every group of elements, shared by three tests. Changing a
// value means changing the long expected text as well, and the test of the options relies on both
// the insert list and the pads being here.
Dictionary FullJob()
{
    // Some entries compete on purpose. PMJobName is written and "unused" is not, because
    // JobNotesUseJobName is true. FinishingDuplex 2 wins over PMDuplexing 3, so the sides are
    // long-edge. The back cover has a Source and a Size, and only the source is written. The page
    // range runs from 20 to 5 and has to come out as 5 to 20.
    return Dict({
        {"com.apple.print.JobInfo.PMJobName", "Q&A <draft>"},
        {".JobNotesUseJobName", true},
        {".JobNotesJobName", "unused"},
        {".JobNotesSenderName", "O'Neill"},
        {".JobLevelStock", Dict({{"Size", 4},
                                 {"Type", 6},
                                 {"CustomType", "Rainbow"},
                                 {"Modulus", 5},
                                 {"Weight", 90},
                                 {"Description", "\"Best\""},
                                 {"Punched", 2},
                                 {"Color", 10},
                                 {"CustomColor", "Teal"},
                                 {"SidesCoated", 2},
                                 {"kCoatingType", 5},
                                 {"Finish", 1},
                                 {"kGrain", 2}})},
        {".SpecialPages.FrontCover", Dict({{"SidesImaged", 4}, {"Stock", NamedPaper("Card")}})},
        {".SpecialPages.BackCover", Dict({{"Stock", Dict({{"Source", 10}, {"Size", 4}})}})},
        {".NoOfPads", 3},
        {".PagesPerPads", 50},
        {".PadBackCover", "blank BACK cover"},
        {".PadLevelStock", NamedPaper("Board")},
        {".SpecialPages.InsertList", List({Dict({{"StartPage", 0}, {"Quantity", 2}, {"Stock", NamedPaper("Tab")}})})},
        {".SpecialPages.ExceptionList",
         List({Dict({{"StartPage", 3},
                     {"EndPage", 7},
                     {"SidesImaged", 3},
                     {"LightenDarken", -2},
                     {".ImageShiftOptionsPage", Dict({{"Inches", 1}, {"X1", 3}, {"X2", -3}, {"Y1", 100}})},
                     {"FullColorOptionsPage", Dict({{"FCContrast", 9}})},
                     {"Antialiasing", 2},
                     {"HalftoneScreen", 51},
                     {"OutputColor", 1},
                     {"Stock", NamedPaper("Photo")}})})},
        {".FinishingSlipSheet", 2},
        {".FinishingOptions", 24},
        {".FinishingFoldValue", 53},
        {".FinishingSquareFoldValue", 63},
        {".FinishingTrimLengthValue", 13500},
        {".FinishingOffset", 5},
        {".FinishingOffsetEnableSubset", 1},
        {".FinishingOffsetPagesPerSubset", 12},
        {".JobNotesMessage", "Call me"},
        {".JobNotesRecipient", "Zoë"},
        {".JobNotesSheetMessage", "One\nTwo"},
        {".JobNotesAdditionalInfo", "Room 4"},
        {".JobType", Dict({{"JobType", 3}, {"SaveDisposition", 2}, {"MediaType", 3}, {"SavedJobName", "Keep"}})},
        {".FinishingDuplex", 2},
        {"com.apple.print.PrintSettings.PMDuplexing", 3},
        {".FinishingOutputDestination", 20},
        {".Resolution", 3},
        {".ImageShiftOptionsJob", Dict({{"X1", 1}, {"Y1", 2}, {"X2", 3}, {"Y2", -4}})},
        {".OutputOrder", 3},
        {".AdvancedRotateImage180", 2},
        {".BackgroundFormsOptions", Dict({{"MergeWithString", "Letterhead"}, {"CyclePages", 2}, {"X1", 100}})},
        {"com.orvel.Act.zumt.On", 3},
        {"com.orvel.Act.zumt.UID", "R&D"},
        {".PagesToPrintSelected", 1},
        {".PagesToPrintFrom", 20},
        {".PagesToPrintTo", 5},
    });
}

// Complements FullJob with the color settings and a job that saves a form, JobType 9, for which no
// job-save-disposition is expected.
Dictionary ColorJob()
{
    // The two values of -1 suppress the whole finishings-col, which even an empty ticket gets
    // otherwise. Profiles come as numbers or as names: a string such as "Press" is written as it
    // stands, and one setting for text and graphics fills two elements. The gray profile 1 writes
    // nothing. The saturation of the highlight color is left out here and is expected as 0.
    return Dict({
        {".JobLevelStock", Dict({{"Source", 10}})},
        {".FinishingSquareFoldValue", -1},
        {".FinishingTrimLengthValue", -1},
        {".JobType", Dict({{"JobType", 9}})},
        {".BackgroundFormsOptions", Dict({{"NewFormString", "Frame"}})},
        {".HighlightColorOptionsJob", Dict({{"HiglightPrintingColor", 13},
                                            {"HighlightColorPrintingRGB", false},
                                            {"HighlightColorPrintingH", 200},
                                            {"HighlightColorPrintingV", 7},
                                            {"HighlightMappingColor", 15},
                                            {"HighlightOrvelMappingColor", 42},
                                            {"HighlightMismatchAction", 3},
                                            {"HighlightMappingAlgorithm", 4}})},
        {".FullColorOptions",
         Dict({{"FCLightness", 1},
               {"FCSaturation", -3},
               {"FCColorCast", Dict({{"FCCyanRed", 4}, {"FCMagentaGreen", 5}, {"FCYellowBlue", 6}})},
               {"FCTrapping", 1},
               {"FCTrappingFastDirection", 2},
               {"FCTrappingSlowDirection", 3},
               {"FCBlackOverprint", 2},
               {"FCTRC", "Soft"},
               {"RGBImagesProfile", 6},
               {"RGBTextAndGraphicsProfile", 4},
               {"CMYKImagesProfile", 2},
               {"CMYKTextAndGraphicsProfile", "Press"},
               {"GrayImagesProfile", "Dot"},
               {"GrayTextAndGraphicsProfile", 1},
               {"DestinationProfile", 1},
               {"ImageRendering", 4},
               {"TextRendering", 5},
               {"GraphicRendering", 1}})},
        {".OPISubsitution", 3},
        {".OPIPrescan", 4},
        {".Antialiasing", 1},
        {".LightenDarken", 3},
        {".TonerSaver", true},
        {".TessimEmulation", 3},
        {".FinishingOutputColor", 2},
    });
}

// The same keys at every depth, all with that value.
Value Replacing(CFTypeRef original, const Value& leaf)
{
    // Stays empty unless the original is a dictionary, since the loop then has no entries to go
    // through. Nested dictionaries and lists are rebuilt by the recursion, so the exporter still
    // finds its keys at the depth where it looks for them.
    Dictionary copy;
    for (const auto& [key, value] : CFDictionaryGetEntries(CFCast<CFDictionaryRef>(original)))
        copy.set(key, Replacing(value, leaf));
    // A list comes back with two members: its first one rebuilt, and the bare leaf. The second
    // puts a value where the exporter expects a dictionary. Further members of the original are
    // dropped, and an empty list is replaced by the leaf itself.
    if (const auto members = CFArrayGetValues(CFCast<CFArrayRef>(original)); !members.empty())
        return List({Replacing(members[0], leaf), leaf});
    // Tests the original and not the copy, so that an empty dictionary remains a dictionary.
    return CFCast<CFDictionaryRef>(original) ? copy : leaf;
}

}  // namespace

TEST(JobTicketDocument, OfAJobWithoutSettings)
{
    // Four elements are written even when nothing is set: the default paper size, a trim width of
    // 0, a save disposition of "none" and one-sided printing. The operation attributes are missing
    // altogether, so Document gets no second argument.
    EXPECT_EQ(Exported({}), Document(R"(
    <media-col syntax="collection">
      <media-size syntax="collection">
        <x-dimension syntax="integer">21600</x-dimension>
        <y-dimension syntax="integer">27900</y-dimension>
      </media-size>
    </media-col>
    <finishings-col syntax="collection">
      <booklet-making syntax="collection">
        <booklet-trim-type syntax="keyword">trim-width</booklet-trim-type>
        <booklet-trim-width syntax="integer">0</booklet-trim-width>
      </booklet-making>
    </finishings-col>
    <job-save-disposition syntax="collection">
      <save-disposition syntax="keyword">none</save-disposition>
    </job-save-disposition>
    <sides syntax="keyword">one-sided</sides>)"));
}

TEST(JobTicketDocument, OfAJobThatUsesEveryPanel)
{
    // The name and the sender hold an ampersand, angle brackets and an apostrophe, and each must
    // come out as an entity. These attributes are a group of their own that precedes the job
    // template.
    const std::string operation = R"(
  <zumt-operation-attributes>
    <job-name syntax="name" xml:space="preserve">Q&amp;A &lt;draft&gt;</job-name>
    <requesting-user-name syntax="name" xml:space="preserve">O&apos;Neill</requesting-user-name>
    <document-format syntax="mimeMediaType">application/postscript</document-format>
  </zumt-operation-attributes>)";
    // The irregular layout is part of the comparison: pad-printing stands one level further out
    // than its neighbours, a media-col inside a cover is no deeper than one of the job, and
    // adjust-contrast has a blank before the equals sign. Tidying the text here breaks the test.
    // The scale of a shift depends on its setting: on the exception page, in inches, 3 becomes 76
    // and 100 becomes 2540, while for the job, without Inches, 1 becomes 10. The form's 100
    // becomes 25400, that is 100 times 254.
    const std::string attributes = R"(
    <media-col syntax="collection">
      <media-type syntax="name" xml:space="preserve">Rainbow</media-type>
      <media-order-count syntax="integer">5</media-order-count>
      <media-weight-metric syntax="integer">90</media-weight-metric>
      <media-description syntax="name" xml:space="preserve">&quot;Best&quot;</media-description>
      <media-hole-count syntax="integer">3</media-hole-count>
      <media-color syntax="name" xml:space="preserve">Teal</media-color>
      <media-size syntax="collection">
        <x-dimension syntax="integer">21000</x-dimension>
        <y-dimension syntax="integer">29700</y-dimension>
      </media-size>
      <media-front-coating syntax="keyword">matte</media-front-coating>
      <media-back-coating syntax="keyword">none</media-back-coating>
      <media-tooth syntax="keyword">fine</media-tooth>
      <media-grain syntax="keyword">x-grain</media-grain>
    </media-col>
    <cover-front syntax="collection">
      <cover-type syntax="keyword">print-both</cover-type>
    <media-col syntax="collection">
      <media-key syntax="name" xml:space="preserve">Card</media-key>
    </media-col>
    </cover-front>
    <cover-back syntax="collection">
      <cover-type syntax="keyword">print-none</cover-type>
    <media syntax="keyword">post-fuser-inserter</media>
    </cover-back>
  <pad-printing syntax="collection">
    <cover-back-pad syntax="collection">
    <media-col syntax="collection">
      <media-key syntax="name" xml:space="preserve">Board</media-key>
    </media-col>
    </cover-back-pad>
    <number-of-sheets-per-pad syntax="integer">50</number-of-sheets-per-pad>
    <pad-printing-type syntax="keyword">pads-single-back-cover</pad-printing-type>
  </pad-printing>
    <insert-sheet syntax="1setOf">
      <value syntax="collection">
      <insert-after-page-number syntax="integer">0</insert-after-page-number>
      <insert-count syntax="integer">2</insert-count>
    <media-col syntax="collection">
      <media-key syntax="name" xml:space="preserve">Tab</media-key>
    </media-col>
      </value>
    </insert-sheet>
    <page-overrides syntax="1setOf">
      <value syntax="collection">
      <input-documents syntax="1setOf">
        <value syntax="rangeOfInteger">
          <lower-bound syntax="integer">1</lower-bound>
          <upper-bound syntax="integer">1</upper-bound>
        </value>
      </input-documents>
      <pages syntax="1setOf">
        <value syntax="rangeOfInteger">
          <lower-bound syntax="integer">3</lower-bound>
          <upper-bound syntax="integer">7</upper-bound>
        </value>
      </pages>
    <sides syntax="keyword">two-sided-short-edge</sides>
    <adjust-bw-darkness-value syntax="integer">-2</adjust-bw-darkness-value>
      <x-side1-image-shift syntax="integer">76</x-side1-image-shift>
      <x-side2-image-shift syntax="integer">-76</x-side2-image-shift>
      <y-side1-image-shift syntax="integer">2540</y-side1-image-shift>
      <y-side2-image-shift syntax="integer">0</y-side2-image-shift>
    <media-col syntax="collection">
      <media-key syntax="name" xml:space="preserve">Photo</media-key>
    </media-col>
    <adjust-contrast syntax ="integer">9</adjust-contrast>
    <anti-aliasing syntax="keyword">standard</anti-aliasing>
    <halftone-graphics syntax="keyword">150-lpi</halftone-graphics>
    <halftone-images syntax="keyword">150-lpi</halftone-images>
    <halftone-text syntax="keyword">150-lpi</halftone-text>
    <color-effects-type syntax="keyword">monochrome-grayscale</color-effects-type>
      </value>
    </page-overrides>
    <separator-sheets syntax="collection">
      <separator-sheets-type syntax="keyword">slip-sheets</separator-sheets-type>
    </separator-sheets>
    <finishings syntax="1setOf">
      <value syntax="enum">110</value>
    </finishings>
    <finishings-col syntax="collection">
      <booklet-making syntax="collection">
        <booklet-fold-type syntax="keyword">short-edge-n-sheet-convex</booklet-fold-type>
        <booklet-square-fold-type syntax="keyword">high-1</booklet-square-fold-type>
        <booklet-staple-type syntax="keyword">standard</booklet-staple-type>
        <booklet-trim-type syntax="keyword">trim-width</booklet-trim-type>
        <booklet-trim-width syntax="integer">13500</booklet-trim-width>
      </booklet-making>
    </finishings-col>
    <job-offset syntax="1setOf">
      <value syntax="keyword">offset-set</value>
      <value syntax="keyword">offset-subset</value>
    </job-offset>
    <pages-per-subset syntax="1setOf">
      <value syntax="integer">12</value>
    </pages-per-subset>
    <job-message-to-operator syntax="text" xml:space="preserve">Call me</job-message-to-operator>
    <job-recipient-name syntax="name" xml:space="preserve">Zoë</job-recipient-name>
    <job-sheet-message syntax="text" xml:space="preserve">One
Two</job-sheet-message>
    <job-accounting-data syntax="text" xml:space="preserve">Room 4</job-accounting-data>
    <job-save-disposition syntax="collection">
      <save-disposition syntax="keyword">print-save</save-disposition>
      <save-info syntax="1setOf">
        <value syntax="collection">
          <save-location syntax="uri">file:///job-repository/</save-location>
          <save-name syntax="name" xml:space="preserve">Keep</save-name>
          <save-document-format syntax="mimeMediaType">application/pdf</save-document-format>
        </value>
      </save-info>
    </job-save-disposition>
    <sides syntax="keyword">two-sided-long-edge</sides>
    <output-bin syntax="keyword">tray-1</output-bin>
    <printer-resolution syntax="resolution">
      <cross-feed syntax="integer">1200</cross-feed>
      <feed-direction syntax="integer">600</feed-direction>
      <units syntax="integer">3</units>
    </printer-resolution>
    <x-side1-image-shift syntax="integer">10</x-side1-image-shift>
    <x-side2-image-shift syntax="integer">30</x-side2-image-shift>
    <y-side1-image-shift syntax="integer">20</y-side1-image-shift>
    <y-side2-image-shift syntax="integer">-40</y-side2-image-shift>
    <page-delivery syntax="keyword">reverse-order-face-up</page-delivery>
    <page-rotation syntax="keyword">rotate-180</page-rotation>
    <forms-col syntax="1setOf">
      <value syntax="collection">
        <form-name syntax="name" xml:space="preserve">Letterhead</form-name>
        <form-cycle-start syntax="integer">2</form-cycle-start>
        <forms-x-image-shift syntax="integer">25400</forms-x-image-shift>
        <forms-y-image-shift syntax="integer">0</forms-y-image-shift>
      </value>
    </forms-col>
    <job-accounting-user-id syntax="name" xml:space="preserve">R&amp;D</job-accounting-user-id>
    <job-account-id syntax="name" xml:space="preserve"></job-account-id>
    <page-ranges syntax="1setOf">
      <value syntax="rangeOfInteger">
        <lower-bound syntax="integer">5</lower-bound>
        <upper-bound syntax="integer">20</upper-bound>
      </value>
    </page-ranges>)";
    // The operation attributes are the second argument although they come first in the document.
    EXPECT_EQ(Exported(FullJob()), Document(attributes, operation));
}

TEST(JobTicketDocument, OfAFormInColor)
{
    // The raw string is interrupted because two elements follow on the same line as the one before
    // them, each after two tabs. WithTabs converts blanks only at the start of a line, so these
    // tabs have to be written out as escapes. The blank before the equals sign in the adjust
    // elements is expected too.
    EXPECT_EQ(Exported(ColorJob()),
              Document(R"(
    <media syntax="keyword">post-fuser-inserter</media>
    <sides syntax="keyword">one-sided</sides>
    <highlight-colorant-color-custom-col syntax="collection">
      <color-hsv-col syntax="collection">
        <color-hsv-hue syntax="integer">200</color-hsv-hue>
        <color-hsv-saturation syntax="integer">0</color-hsv-saturation>
        <color-hsv-value syntax="integer">7</color-hsv-value>
      </color-hsv-col>
    </highlight-colorant-color-custom-col>
    <highlight-colorant syntax="keyword">other</highlight-colorant>
    <highlight-map-color syntax="name" xml:space="preserve">orvel-custom-color-42</highlight-map-color>
    <highlight-colorant-mismatch syntax="keyword">hold</highlight-colorant-mismatch>
    <highlight-map syntax="keyword">color-to-highlight</highlight-map>
    <adjust-lightness syntax ="integer">1</adjust-lightness>
    <adjust-saturation syntax ="integer">-3</adjust-saturation>
    <adjust-cyan-red syntax ="integer">4</adjust-cyan-red>
    <adjust-magenta-green syntax ="integer">5</adjust-magenta-green>
    <adjust-yellow-blue syntax ="integer">6</adjust-yellow-blue>
    <trapping syntax="keyword">all</trapping>
    <trap-width-fast syntax="integer">2</trap-width-fast>
    <trap-width-slow syntax="integer">3</trap-width-slow>
    <black-overprint syntax="keyword">black-overprint-off</black-overprint>
    <trc syntax="collection">
      <trc-name syntax="name" xml:space="preserve">Soft</trc-name>
    </trc>
    <undefined-source-rgb-images syntax="name" xml:space="preserve">Adobe RGB</undefined-source-rgb-images>
    <undefined-source-rgb-text syntax="keyword">sRGB</undefined-source-rgb-text>
    <undefined-source-rgb-graphics syntax="keyword">sRGB</undefined-source-rgb-graphics>
    <undefined-source-cmyk-images syntax="keyword">swop</undefined-source-cmyk-images>
    <undefined-source-cmyk-text syntax="name" xml:space="preserve">Press</undefined-source-cmyk-text>
    <undefined-source-cmyk-graphics syntax="name" xml:space="preserve">Press</undefined-source-cmyk-graphics>
    <undefined-source-gray-images syntax="name" xml:space="preserve">Dot</undefined-source-gray-images>
    <color-destination-profile-front syntax="keyword">system-specified</color-destination-profile-front>)"
                       "\t\t<color-destination-profile-back "
                       "syntax=\"keyword\">system-specified</color-destination-profile-back>\t\t"
                       R"(<rendering-intent-images syntax="keyword">perceptual</rendering-intent-images>
    <rendering-intent-text syntax="keyword">pure-text</rendering-intent-text>
    <rendering-intent-graphics syntax="keyword">saturation</rendering-intent-graphics>
    <opi-image-insertion syntax="keyword">do-not-insert</opi-image-insertion>
    <opi-image-pre-scan syntax="keyword">pre-scan-and-gather</opi-image-pre-scan>
    <anti-aliasing syntax="keyword">none</anti-aliasing>
    <adjust-bw-darkness-value syntax="integer">3</adjust-bw-darkness-value>
    <toner-saver syntax="keyword">standard</toner-saver>
    <adjust-bw-darkness-mode syntax="keyword">tessimB8-adjustable</adjust-bw-darkness-mode>
    <color-effects-type syntax="keyword">color</color-effects-type>
    <form-save syntax="collection">
      <form-save-disposition syntax="keyword">save-only</form-save-disposition>
      <form-save-info syntax="1setOf">
        <value syntax="collection">
          <form-save-location syntax="uri">file:///form-repository/</form-save-location>
          <form-save-name syntax="name" xml:space="preserve">Frame</form-save-name>
          <form-save-format syntax="mimeMediaType">application/X-single-page-tiff</form-save-format>
        </value>
      </form-save-info>
    </form-save>)"));
}

TEST(JobTicketDocument, HoldsOnlyWhatTheOptionsAskFor)
{
    // Calls WriteZUMT directly throughout, because Exported would add the option for everything.
    // Without any options the result is an empty string and not an empty document, however many
    // settings the job has.
    Dictionary job = FullJob();
    EXPECT_EQ(WriteZUMT(job), "");

    // The value is false and the inserts are written all the same: it is the presence of the key
    // that asks for them.
    job.set(kZUMTOptionsKey, Dict({{"ZUMTOptionInserts", false}}));
    const std::string document = WriteZUMT(job);
    EXPECT_TRUE(IsWellFormed(document));
    // Page 0 to insert after, a count of 2 and the name of the paper.
    EXPECT_EQ(ValuesIn(document, "insert-sheet"), "0 2 Tab");
    // The pads come along with the inserts, without an option of their own in this ticket.
    EXPECT_EQ(ValuesIn(document, "pad-printing"), "Board 50 pads-single-back-cover");
    // All of these are set in FullJob or written by default, so they are absent only because the
    // options do not ask for them.
    for (const char* tag : {"job-name", "media-size", "cover-front", "page-overrides", "sides"})
        EXPECT_EQ(ValuesIn(document, tag), "absent") << tag;

    // Needs the full key, as remove is called on the dictionary itself and the short form is only
    // known to FullKey. The pads are still set after this, but they do not make a document by
    // themselves.
    job.remove("com.orvel.print.SpecialPages.InsertList");
    EXPECT_EQ(WriteZUMT(job), "");
}

TEST(JobTicketDocument, IsWellFormedWhateverTheTicketHolds)
{
    using Limits = std::numeric_limits<SInt32>;
    // The integers lie at the edges of 32 bits, where negating the minimum or scaling the maximum
    // no longer fits, and 1e300 is beyond any integer type. The string joins what XML text cannot
    // hold as it is: the end mark of a CDATA section, two control characters, markup characters
    // and a byte that is not valid UTF-8.
    const Value leaves[] = {Limits::min(), Limits::min() + 1, Limits::max(), -1, 1e300, true, "]]>\x01\x1b&<\xff"};
    // Nothing is compared here, since the check is the expectation inside Exported. That function
    // sets the options after the leaves were replaced, so every part of the document is still
    // asked for. The value made by Replacing is a temporary that lives until the end of the
    // statement, which covers the whole call that views it.
    for (const Dictionary& job : {FullJob(), ColorJob()}) {
        for (const Value& leaf : leaves)
            Exported(CFCast<CFDictionaryRef>(Replacing(job.get(), leaf).get()));
    }
}

TEST(JobTicketDocument, KeepsAccountingIDsAndPasscodesOutOfItsDiagnostics)
{
    // The three values share the prefix "secret", so that the single search at the end covers them
    // all. Accounting mode 3 is the one that writes the IDs.
    const Dictionary job = Dict({{"com.orvel.Act.zumt.On", 3},
                                 {"com.orvel.Act.zumt.UID", "secret-user"},
                                 {"com.orvel.Act.zumt.AID", "secret-account"},
                                 {".JobType", Dict({{"SecurePrintPassword", "secret-code"}})}});
    // Has to start before the export, and GetCapturedStderr ends it again. Only the messages
    // written between the two are examined.
    testing::internal::CaptureStderr();
    const std::string document = Exported(job);
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    // Proves that the account ID was read and exported. Otherwise its absence from the messages
    // would mean nothing.
    EXPECT_EQ(ValuesIn(document, "job-account-id"), "secret-account");
    // Likewise shows that messages were captured at all, as an empty capture would pass the next
    // check.
    EXPECT_THAT(diagnostics, testing::HasSubstr("DEBUG: Found accounting key: 3\nDEBUG: Accounting is enabled\n"));
    EXPECT_THAT(diagnostics, testing::Not(testing::HasSubstr("secret")));
}
