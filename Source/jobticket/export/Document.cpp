/*
 * Builds the whole ticket in one string from a job's settings. WriteZUMT turns the options into a
 * Scope, gives up with an empty string when the job has nothing within it, and otherwise writes
 * the header, the operation attributes, the job template and the closing tag. The writers append
 * to the same string through contexts, so the order of calls is the order of elements. Covers,
 * inserts and exceptions can be asked for singly, while the job name and the settings outside the
 * sheets need the full scope.
 */
#include "jobticket/export/Document.h"

#include "jobticket/JobTicketKeys.h"
#include "jobticket/Settings.h"
#include "jobticket/export/Commands.h"
#include "jobticket/export/groups/Groups.h"
#include "panels/advanced/AdvancedKeys.h"
#include "panels/imageoptions/ImageOptionsKeys.h"
#include "panels/jobnotes/JobNotesKeys.h"
#include "platform/foundation/Format.h"
#include "services/OutputBins.h"
#include "shell/ShellKeys.h"
#include "specialpages/SpecialPagesKeys.h"

namespace {

// The version becomes the last digit of the DTD's file name; the maximum, 5, gives
// zumt-v02025.dtd.
constexpr Range kDocumentTypeVersions{0, 5};

// clang-format off
constexpr CodeRow kOutputBins[] = {
    {kBinAuto, kZUmtBinAutomatic},
    {kBinTop, kZUmtBinTop},
    {kBinFirstTop, kZUmtBinTop},
    {kBinTopTray, kZUmtBinTop},
    {kBinTopTray1, kZUmtBinTop1},
    {kBinTopTray2, kZUmtBinTop2},
    {kBinStacker, kZUmtBinStacker},
    {kBinOtherStacker, kZUmtBinStacker},
    {kBinUpper, kZUmtBinStacker1},
    {kBinLower, kZUmtBinStacker2},
    {kBinStacker3, kZUmtBinStacker3},
    {kBinStackerTopTray, kZUmtBinHighCapacityTop},
    {kBinStackerMainTray, kZUmtBinHighCapacityStacker},
    {kBinFinisherTopTray, kZUmtBinTray1},
    {kBinFinisherSecondTray, kZUmtBinTray2},
};
// clang-format on

// What the options ask for. Only the presence of their keys counts.
struct Scope {
    explicit Scope(DictionaryView options)
        : all(options.value(kZUMTOptionAllKey)),
          covers(all || options.value("ZUMTOptionCovers")),
          inserts(all || options.value("ZUMTOptionInserts")),
          exceptions(all || options.value("ZUMTOptionExceptions"))
    {}

    bool includesAnyOf(DictionaryView settings) const
    {
        // With `all` the answer is yes even for a job without any of these keys. Otherwise an
        // option counts only together with its own key: asking for covers when the job has just an
        // insert list gives no.
        return all || (covers && (settings.value(kFrontCoverKey) || settings.value(kBackCoverKey))) ||
               (inserts && settings.value(kInsertListKey)) || (exceptions && settings.value(kExceptionListKey));
    }

    // `all` has to stay first: members are initialised in the order of their declaration, and the
    // other three read it.
    bool all, covers, inserts, exceptions;
};

void WriteZUmtHeader(const ZUmtWriteContext& out, SInt32 version)
{
    out.markup("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (kDocumentTypeVersions.contains(version))
        out.markup(Format("<!DOCTYPE zumt SYSTEM \"zumt-v0202%d.dtd\">\n", version));
    // The root element stays open here; WriteZUMT closes it after the job template.
    out.markup("<zumt version=\"1.0\" xml:lang=\"en-US\" jrtv-version=\"2.01\">\n");
}

void WriteZUMTJobNameAndUser(const ZUmtWriteContext& out, DictionaryView settings)
{
    // A missing flag compares unequal to true, so the name entered in the job notes is used then.
    const bool usesDocumentName = settings.boolean(kJobNotesUseJobNameKey) == true;
    const auto jobName = settings.string(usesDocumentName ? kPMJobNameKey : kJobNotesJobNameKey);
    const auto userName = settings.string(kJobNotesSenderNameKey);
    // Both names are needed; without either one the whole group is left out, document format
    // included.
    if (!jobName || !userName)
        return;
    const auto attributes = out.group("zumt-operation-attributes");
    attributes.name("job-name", jobName);
    attributes.name("requesting-user-name", userName);
    attributes.keyword("document-format", "application/postscript", "mimeMediaType");
}

void WriteZUMTDuplex(const ZUmtWriteContext& out, DictionaryView settings)
{
    // The presence of the finishing key decides, not its value. If that value has no row in the
    // sides table, the result is one-sided and kPMDuplexingKey is still not consulted.
    const auto duplex = settings.integer(settings.value(kFinishingDuplexKey) ? kFinishingDuplexKey : kPMDuplexingKey);
    WriteZUmtCommands(out, ZUmtCommand::Sides, ZUmtSidesForDuplex(duplex).value_or(kZUmtOneSided));
}

void WriteZUMTOutputDestination(const ZUmtWriteContext& out, DictionaryView settings)
{
    // Several destinations share a bin, for instance kBinFirstTop and kBinTopTray both become
    // kZUmtBinTop. A destination without a row is passed on as kUnset.
    const auto bin = Translate(kOutputBins, settings.integer(kOutputDestinationKey));
    WriteZUmtCommands(out, ZUmtCommand::OutputBin, bin.value_or(kUnset));
}

void WriteZUMTResolution(const ZUmtWriteContext& out, DictionaryView settings)
{
    constexpr SInt32 kDotsPerInch = 3;
    const auto resolution =
        std::ranges::find(kZUMTResolutions, settings.integer(kResolutionKey).value_or(kUnset), &ZUMTResolution::code);
    // Tested before the group is opened, since opening it already writes the start tag.
    if (resolution == std::end(kZUMTResolutions))
        return;
    const auto members = out.group("printer-resolution", "resolution");
    members.integer("cross-feed", resolution->crossFeed);
    members.integer("feed-direction", resolution->feedDirection);
    members.integer("units", kDotsPerInch);
}

// The ticket counts from the printer's default, 1; the command from the first real choice, 0.
void WriteOPI(const ZUmtWriteContext& out, ZUmtCommand command, std::optional<SInt32> setting)
{
    constexpr SInt32 kFirstChoice = 2;
    // A setting of 2 becomes 0 and 3 becomes 1; the printer's default, 1, becomes kUnset.
    if (setting)
        WriteZUmtCommands(out, command, *setting >= kFirstChoice ? *setting - kFirstChoice : kUnset);
}

void WriteImaging(const ZUmtWriteContext& out, DictionaryView settings)
{
    using enum ZUmtCommand;
    constexpr CodeRow kRotations[] = {{kRotateOff, kZUmtRotate0}, {kRotateOn, kZUmtRotate180}};

    WriteZUMTResolution(out, settings);
    WriteZUMTImageShift(out, settings.dictionary(kImageShiftOptionsJobKey));
    WriteZUMTHighlightColor(out, settings.dictionary(kHighlightColorOptionsKey));
    WriteZUMTFullColor(out, settings.dictionary(kFullColorOptionsKey));
    WriteOPI(out, OPIImageInsertion, settings.integer(kOPISubstitutionKey));
    WriteOPI(out, OPIPreScan, settings.integer(kOPIPrescanKey));
    WriteZUmtCommands(out, AntiAliasing, settings.integer(kAntialiasingKey));
    WriteZUmtHalfTone(out, settings.integer(kHalftoneScreenKey));
    // kUnset has to be filtered out here, because the darkness attribute writes whatever number it
    // gets.
    WriteZUmtCommands(out, Darkness, GivenSetting(settings, kLightenDarkenKey));
    // Without this test a missing key would read as false and write "none" instead of leaving the
    // attribute out.
    if (settings.value(kTonerSaverKey))
        WriteZUmtCommands(out, TonerSaver, settings.boolean(kTonerSaverKey) == true);
    WriteZUmtCommands(out, PageDelivery, settings.integer(kOutputOrderKey));
    WriteZUmtCommands(out, DarknessMode, settings.integer(kTessimEmulationKey));
    WriteZUmtCommands(out, PageRotation, Translate(kRotations, settings.integer(kRotateImage180Key)));
    WriteZUmtCommands(out, ColorEffects, settings.integer(kOutputColorKey));
}

void WriteZUMTPagesToPrint(const ZUmtWriteContext& out, DictionaryView settings)
{
    const SInt32 from = settings.integer(kPagesToPrintFromKey).value_or(0);
    const SInt32 to = settings.integer(kPagesToPrintToKey).value_or(0);
    // A missing bound reads as 0 and suppresses the range. Bounds in the wrong order are swapped,
    // so 9 to 4 is written as 4 to 9.
    if (settings.integer(kPagesToPrintSelectedKey) == 1 && from > 0 && to > 0)
        WriteZUmtRange(out, "page-ranges", std::min(from, to), std::max(from, to));
}

void WriteSheets(const ZUmtWriteContext& out, DictionaryView settings, const Scope& scope)
{
    if (scope.all)
        WriteZUMTStock(out, settings.dictionary(kJobLevelStockKey));
    if (scope.covers) {
        WriteZUMTFrontCover(out, settings);
        WriteZUMTBackCover(out, settings);
    }
    // Not tied to any option, so this call is made whatever the scope.
    WriteZUMTPad(out, settings);
    if (scope.inserts)
        WriteZUMTInserts(out, settings);
    if (scope.exceptions)
        WriteZUMTExceptions(out, settings);
}

void WriteJobTemplate(const ZUmtWriteContext& out, DictionaryView settings, const Scope& scope)
{
    // Stays open across all the writers below; its end tag is written on return, on the early one
    // too.
    const auto attributes = out.group("job-template-attributes");
    WriteSheets(attributes, settings, scope);
    if (!scope.all)
        return;
    // The list needs functions of one signature, and its order is the order of the attributes in
    // the ticket.
    for (const auto write :
         {WriteZUMTFinishing, WriteZUMTJobNotes, WriteZUMTJobType, WriteZUMTDuplex, WriteZUMTOutputDestination,
          WriteImaging, WriteZUMTBackgroundForms, WriteZUMTAccounting, WriteZUMTPagesToPrint})
        write(attributes, settings);
}

}  // namespace

std::string WriteZUMT(DictionaryView settings)
{
    const Scope scope(settings.dictionary(kZUMTOptionsKey));
    if (!scope.includesAnyOf(settings))
        return {};

    std::string document;
    // Keeps a reference to `document`, which therefore has to outlive it and every context made
    // from it.
    const ZUmtWriteContext margin(document, 0);
    WriteZUmtHeader(margin, kDocumentTypeVersions.maximum);
    if (scope.all)
        WriteZUMTJobNameAndUser(margin.at(1), settings);
    WriteJobTemplate(margin.at(1), settings, scope);
    // The job template's group has closed itself by now, so this is the last tag; no line break
    // follows it.
    margin.markup("</zumt>");
    return document;
}
