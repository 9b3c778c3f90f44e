#include "jobticket/import/Import.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "accounting/AccountingKeys.h"
#include "jobticket/PageDimensions.h"
#include "jobticket/import/features/Readers.h"
#include "platform/foundation/CFShow.h"
#include "platform/toolbox/Alerts.h"
#include "platform/toolbox/FileDialogs.h"
#include "services/plugin/Hooks.h"
#include "services/settings/Localization.h"
#include "services/ticket/Ticket.h"
#include "shell/PDESync.h"

namespace {

constexpr char kImportClient[] = "ORVEL";
// In place of an accounting ID on standard error. No feature reads a passcode.
constexpr char kHiddenID[] = "(hidden)";

bool IsAccountingID(std::string_view key)
{
    return key == kAccountingUserIDKey || key == kAccountingAccountIDKey;
}

void ReadGroup(ZUMTNode group, std::span<const DictionaryView> profileFeatures, const Dictionary& settings)
{
    const std::vector<Feature> features = ResolveFeatures(profileFeatures);
    const _ZUMTImportFeatureContext context{group, settings, kJobContextJob, features};
    for (const Feature& feature : features)
        ZUMTImportFeature(feature, context);
}

Dictionary ReadSettings(ZUMTNode root)
{
    const ZUMTNode jobTemplate = ZUMTImportGetNode(root, ".job-template-attributes");
    const ZUMTNode operation = ZUMTImportGetNode(root, ".zumt-operation-attributes");
    const DictionaryView names[] = {ODPGetFeature("JobName"), ODPGetFeature("SenderName")};

    Dictionary settings;
    ReadGroup(jobTemplate, ODPGetFeaturesWithPropertyAndValue("ZUMT", CFBooleanGet(true)), settings);
    ReadGroup(operation ? operation : jobTemplate, names, settings);
    ComputeFinishingOptionKey(settings);
    return settings;
}

const char* ProblemKey(ZUMTFileProblem problem)
{
    switch (problem) {
    case ZUMTFileProblem::NotXML:
        return "Import Not XML";
    case ZUMTFileProblem::TooDeep:
        return "Import Too Deep";
    case ZUMTFileProblem::HasEntities:
        return "Import Has Entities";
    case ZUMTFileProblem::NotJobTicket:
        return "Import Not Job Ticket";
    default:
        return "Import Unreadable";
    }
}

// Also whether any file was read at all, since the user sees its settings only behind the alert. Of a whole folder
// chosen, the first few are named and the rest counted, so that the alert still fits on the screen.
void ShowSkippedJobTickets(std::span<const SkippedJobTicket> skipped, size_t chosen)
{
    constexpr size_t kMostNamed = 10;
    CFBundleRef bundle = GetPDEBundle();
    std::string list;
    for (const SkippedJobTicket& file : skipped.first(std::min(skipped.size(), kMostNamed))) {
        list += (list.empty() ? "" : "\n") + LocalizedFormat(bundle, "Import Skipped File",
                                                             std::filesystem::path(file.path).filename().string(),
                                                             Localized(bundle, ProblemKey(file.problem)));
    }
    if (skipped.size() > kMostNamed)
        list += '\n' + LocalizedFormat(bundle, "Import Skipped More", static_cast<int>(skipped.size() - kMostNamed));
    const char* header = skipped.size() < chosen ? "Import Skipped Some Header"
                         : chosen == 1           ? "Import Failed Header"
                                                 : "Import Failed All Header";
    CFUserNotificationDisplayNotice(AlertLevel::Caution, Localized(bundle, header), list);
}

}  // namespace

OSStatus RunModalZUMTImportDialog()
{
    const std::vector<std::string> paths =
        NavChooseFile({.title = Localized(GetPDEBundle(), "Choose Job Tickets"), .allowsSeveralFiles = true});
    std::vector<SkippedJobTicket> skipped;
    const OSStatus status = ZUMTImportFiles(paths, &skipped);
    if (!skipped.empty())
        ShowSkippedJobTickets(skipped, paths.size());
    return status;
}

OSStatus ZUMTImportFiles(std::span<const std::string> paths, std::vector<SkippedJobTicket>* skipped)
{
    // A paper that takes the page's size is written with the page's.
    TakePageOfPageFormat(GetCurrentPrintSession());
    Dictionary result;
    bool skippedAny = false;
    for (const std::string& path : paths) {
        ZUMTFileProblem problem = ZUMTFileProblem::None;
        if (ZUMTImportFileAtPath(path, result, &problem) == noErr)
            continue;
        skippedAny = true;
        if (skipped)
            skipped->push_back({path, problem});
    }
    const OSStatus status = ZUMTImportMergeIntoJobTicket(GetCurrentPrintSession(), result);
    return status == noErr && skippedAny ? kZUMTUnreadableErr : status;
}

OSStatus ZUMTImportFileAtPath(const std::string& path, Dictionary& result, ZUMTFileProblem* problem)
{
    const ZUMTFile file(path);
    if (!file.root()) {
        std::fprintf(stderr, "ZUMTImportFileAtPath() skipped %s: %s\n", path.c_str(), file.reason().c_str());
        if (problem)
            *problem = file.problem();
        return kZUMTUnreadableErr;
    }
    // Read apart, so that nothing of an earlier file stays behind in this one's stock, job type or finishing.
    const Dictionary settings = ReadSettings(file.root());
    for (const auto& [key, value] : CFDictionaryGetEntries(settings.get()))
        result.set(key, value);
    return noErr;
}

OSStatus ZUMTImportMergeIntoJobTicket(PMPrintSession session, DictionaryView settings)
{
    if (!session || !settings)
        return paramErr;
    const Ticket ticket = Ticket::PrintSettings(session).as(kImportClient);
    const CFDictionaryEntries& entries = CFDictionaryGetEntries(settings.get());
    if (entries.empty() || !ticket)
        return noErr;

    // What the user has just changed in the panel on screen would otherwise be lost when it reads the ticket.
    PDESync(session, false);
    for (const auto& [key, value] : entries) {
        CFShow(Value(key).get());
        CFShow(IsAccountingID(key) ? Value(kHiddenID).get() : value);
        ticket.set(key, value);
    }
    return PDESync(session, true);
}
