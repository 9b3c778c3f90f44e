/*
 * Saves the current session's settings as a ticket file, at a given path or one chosen in a
 * dialog. The order matters: the panels are synchronised before the ticket is read, and the page
 * is taken from the page format before the document is built.
 */
#include "jobticket/export/Export.h"

#include "jobticket/PageDimensions.h"
#include "jobticket/export/Document.h"
#include "platform/system/Files.h"
#include "platform/toolbox/Alerts.h"
#include "platform/toolbox/FileDialogs.h"
#include "services/Conventions.h"
#include "services/plugin/Hooks.h"
#include "services/settings/Localization.h"
#include "services/ticket/Ticket.h"
#include "shell/PDESync.h"

namespace {

Dictionary CopyExportedSettings(const Ticket& ticket)
{
    Dictionary settings;
    for (const auto& [key, value] : CFDictionaryGetEntries(ticket.get())) {
        // The two system keys pass the filter because the document falls back on them for the job
        // name and the duplex value.
        if (key.starts_with("com.orvel") || key == kPMJobNameKey || key == kPMDuplexingKey)
            settings.set(key, value);
    }
    return settings;
}

OSStatus ReportFailure(OSStatus status, const std::string& path, const std::string& reason)
{
    CFUserNotificationDisplayNotice(AlertLevel::Caution, Localized(GetPDEBundle(), "Export Failed Header"),
                                    LocalizedFormat(GetPDEBundle(), "Export Failed Message", path, reason));
    return status;
}

}  // namespace

OSStatus RunModalZUMTExportDialog()
{
    const auto path = NavPutFile(Localized(GetPDEBundle(), "Export Orvel Job Ticket"));
    return path ? ZUMTExportToFileAtPath(*path) : noErr;
}

OSStatus ZUMTExportToFileAtPath(const std::string& path)
{
    const OSStatus status = PDESync(GetCurrentPrintSession(), false);
    const Ticket ticket = Ticket::PrintSettings(GetCurrentPrintSession());
    if (status != noErr || !ticket) {
        // A missing ticket may come with noErr, so it gets a status of its own and cannot be
        // returned as success.
        return ReportFailure(status != noErr ? status : kPMInvalidPrintSession, path,
                             Localized(GetPDEBundle(), "Settings Unavailable"));
    }
    TakePageOfPageFormat(GetCurrentPrintSession());
    // The accounting IDs are in it.
    const std::error_code error = ReplaceFile(path, WriteZUMT(CopyExportedSettings(ticket)), FileAccess::OwnerOnly);
    // Every write error is returned as ioErr; the particular reason appears only in the alert.
    return error ? ReportFailure(ioErr, path, error.message()) : noErr;
}
