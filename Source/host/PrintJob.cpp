/*
 * Prepares what the dialog and the extensions rely on before a window exists. The Make functions
 * each build a new ticket from the options or the printer, and the constructor attaches them to
 * one session. It then sets the system version and the settings folders for the whole process, and
 * checks the output path. Names given as options are looked up in the tables with RowNamed, which
 * throws for an unknown one.
 */
#include "host/PrintJob.h"

#include <cstdlib>
#include <filesystem>

#include "host/TicketFile.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Locale.h"
#include "platform/system/Files.h"
#include "platform/system/Machine.h"

namespace {

struct Paper {
    std::string_view name;
    double width;  // points
    double height;
};

constexpr Paper kPapers[] = {
    {"na-letter", 612, 792}, {"na-legal", 612, 1008}, {"tabloid", 792, 1224},
    {"iso-a3", 842, 1191},   {"iso-a4", 595, 842},    {"iso-a5", 420, 595},
};

struct NamedVersion {
    std::string_view name;
    SystemVersion version;
};

constexpr NamedVersion kSystemVersions[] = {{"10.3", {10, 3}}, {"10.4", {10, 4}}, {"10.5", {10, 5}}};

struct SettingsFolder {
    FolderType type;
    const char* name;  // inside --home
    const char* xdgVariable;
    const char* xdgDefault;  // inside the user's home
};

constexpr SettingsFolder kSettingsFolders[] = {
    {FolderType::Preferences, "Preferences", "XDG_CONFIG_HOME", ".config"},
    {FolderType::ApplicationSupport, "Application Support", "XDG_DATA_HOME", ".local/share"},
};

constexpr char kFolderInXDGHomes[] = "orvel-print-dialog";
constexpr char kDefaultJobName[] = "Untitled";

std::string Or(const std::string& given, const char* fallback)
{
    return given.empty() ? fallback : given;
}

void SetText(PMTicketRef ticket, std::string_view key, std::string_view text)
{
    PMTicketSetItem(ticket, kHostClient, key, Adopt(CFStringCreate(text)));
}

Ref<PMTicketRef> MakePrintSettings(const Options& options)
{
    auto ticket = Adopt(PMTicketCreate());
    if (!options.settings.empty())
        ReadTicketFile(options.settings, ticket);
    // The settings file has to be read by now, because its name counts. A name from the options
    // wins, then the ticket's own, and "Untitled" is used only when the ticket has none or holds
    // something other than a string.
    if (!options.jobName.empty() || !CFCast<CFStringRef>(PMTicketGetItem(ticket, kPMJobNameKey)))
        SetText(ticket, kPMJobNameKey, Or(options.jobName, kDefaultJobName));
    return ticket;
}

Ref<PMTicketRef> MakePaperInfo(const Paper& paper)
{
    const auto rectangle = Adopt(CFArrayCreateMutable());
    // The order is top, left, bottom, right, so the height comes before the width: iso-a4 gives 0,
    // 0, 842, 595.
    for (const double edge : {0.0, 0.0, paper.height, paper.width})
        CFArrayAppendValue(rectangle, Adopt(CFNumberCreateWithReal(edge)));

    auto ticket = Adopt(PMTicketCreate());
    SetText(ticket, kPMPaperNameKey, paper.name);
    PMTicketSetItem(ticket, kHostClient, kPMUnadjustedPaperRectKey, rectangle);
    return ticket;
}

Ref<PMTicketRef> MakePageFormat(const Options& options)
{
    const Paper& paper =
        RowNamed(kPapers, "--paper", Or(options.paper, LocaleUsesUSMeasures() ? "na-letter" : "iso-a4"));
    // Landscape changes only this value; the paper's rectangle stays upright.
    const PMOrientation orientation = options.landscape ? kPMLandscape : kPMPortrait;

    auto ticket = Adopt(PMTicketCreate());
    PMTicketSetItem(ticket, kHostClient, kPMPaperInfoTicketKey, MakePaperInfo(paper));
    PMTicketSetItem(ticket, kHostClient, kPMOrientationKey, Adopt(CFNumberCreateWithInteger(orientation)));
    return ticket;
}

Ref<PMTicketRef> MakePrinterInfo(const Printer& printer)
{
    auto ticket = Adopt(PMTicketCreate());
    SetText(ticket, kPMMakeAndModelNameKey, printer.makeAndModel());
    return ticket;
}

std::filesystem::path XDGHome(const SettingsFolder& folder)
{
    // Only an absolute path counts. An unset, empty or relative variable falls back to the folder
    // under HOME.
    if (const char* named = std::getenv(folder.xdgVariable); named && *named == '/')
        return named;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw HostError("--home", "is needed, because HOME is not set");
    return std::filesystem::path(home) / folder.xdgDefault;
}

void PrepareSettingsFolders(const std::string& home)
{
    for (const SettingsFolder& folder : kSettingsFolders) {
        // With --home neither HOME nor the XDG variables are consulted, and the path is made
        // absolute so that it does not depend on the working directory later. Without it,
        // preferences usually end up in ~/.config/orvel-print-dialog.
        const std::string path =
            home.empty() ? XDGHome(folder) / kFolderInXDGHomes : std::filesystem::absolute(home) / folder.name;
        if (const std::error_code error = CreateFolder(path))
            throw HostError(path, error.message());
        SetFolder(folder.type, path);
    }
}

}  // namespace

// The members are initialised in the order of their declaration, and the session needs the
// printer's description, so printer must stay ahead of printSession.
PrintJob::PrintJob(const Options& options)
    : printer(options),
      printSettings(MakePrintSettings(options)),
      printSession(Adopt(PMSessionCreate(printer.description())))
{
    PMSessionSetTicket(printSession, kPMPrintSettingsTicket, printSettings);
    PMSessionSetTicket(printSession, kPMPageFormatTicket, MakePageFormat(options));
    PMSessionSetTicket(printSession, kPMPrinterInfoTicket, MakePrinterInfo(printer));

    SetSystemVersion(RowNamed(kSystemVersions, "--system-version", Or(options.systemVersion, "10.5")).version);
    // Comes after the tickets and the version lookup, so a misspelt --paper or --system-version
    // throws before any folder is made.
    PrepareSettingsFolders(options.home);
    CheckTicketDestination(options.output);
}
