/*
 * Fills and runs the About box, and separately works out a picture's file name for the printer and
 * its finisher. Both take the model from the ticket of the current print session, so a session
 * must be current when they are called. The box loads its window, sets image and text styles,
 * writes model and version, and then runs until it is closed. The picture name comes from a table
 * row chosen by finisher and a column chosen by model.
 */
#include "panels/advanced/AboutDialog.h"

#include <cstdio>

#include "services/plugin/Hooks.h"
#include "services/ppd/InstallableOptions.h"
#include "services/ticket/Ticket.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr ControlID kModelText{kShellSignature, 501};
constexpr ControlID kVersionText{kShellSignature, 502};
constexpr ControlID kTrademarkText{kShellSignature, 503};
constexpr ControlID kBrandImage{kShellSignature, 506};
constexpr FourCharCode kCommandClose = 'CLOS';

constexpr RGBColor kWhite{65535, 65535, 65535};
constexpr struct {
    ControlID id;
    double points;
} kTextSizes[] = {{kModelText, 20}, {kVersionText, 14}, {kTrademarkText, 12}};

// The end of a picture's name, by the family of the printer.
struct DeviceMimic {
    std::string_view finisher;
    const char* general;
    const char* printServer;  // NULL: as in general
    const char* k7a1;
};

constexpr DeviceMimic kDeviceMimics[] = {
    {"StdFinisher", "Standard", "Standard", "Standard"},
    {"AdvFinisher", "Advanced", "Advanced", "Advanced"},
    {"ProfFinisher", "Professional", "Professional", "Professional"},
    {"ProdFinisher", "Production", "Production", "Production"},
    {"HCS", "Production", nullptr, "HCS"},
    {"R5Finisher", "Production", nullptr, "LPCF"},
    {"HCSR5Finisher", "Production", nullptr, "HCS+LPCF"},
};

std::optional<std::string> MakeAndModel()
{
    return Ticket::PrinterInfo(GetCurrentPrintSession()).string(kPMMakeAndModelNameKey);
}

// The picture names the maker already.
std::string_view WithoutMaker(std::string_view model)
{
    // The space is part of the match, so "Orvel K7A2 KWJ" becomes "K7A2 KWJ". The result is a view
    // into the caller's string, which has to outlive it.
    constexpr std::string_view kMaker = "Orvel ";
    while (model.starts_with(kMaker))
        model.remove_prefix(kMaker.size());
    while (model.ends_with(kMaker))
        model.remove_suffix(kMaker.size());
    return model;
}

Ref<CGImageRef> LoadImage(CFBundleRef bundle, std::string_view name)
{
    return Adopt(CGImageCreateWithFile(CFBundleGetResourcePath(bundle, name)));
}

void ShowModel(ControlRef text)
{
    if (const auto model = MakeAndModel())
        SetControlText(text, WithoutMaker(*model));
    else
        std::fputs("ERROR: Could not find kPMMakeAndModelNameKey in PMTicket\t. File:Source/About\t Line:193\n",
                   stderr);
}

void ShowVersion(CFBundleRef bundle, ControlRef text)
{
    const auto release = AsString(CFBundleGetValueForInfoDictionaryKey(bundle, "CFBundleShortVersionString"));
    const auto build = AsString(CFBundleGetValueForInfoDictionaryKey(bundle, "CFBundleVersion"));
    // Both values are needed; with either one absent the control keeps its text. A release of 2.0
    // and a build of 145 show as "2.0 (145)" after the localized label.
    if (release && build)
        SetControlText(text, Format("%@ %@ (%@)", Localized(bundle, "DriverVersion"), *release, *build));
}

}  // namespace

void RunModalAboutDialog(CFBundleRef bundle)
{
    ModalDialog dialog(bundle, "NewAboutPanel", "About");
    if (!dialog)
        return;

    SetControlImage(dialog.control(kBrandImage), LoadImage(bundle, "Brand_About.png"));
    for (const auto& [id, points] : kTextSizes)
        SetControlFontStyle(dialog.control(id), {.points = points, .color = kWhite});
    ShowModel(dialog.control(kModelText));
    ShowVersion(bundle, dialog.control(kVersionText));
    // The handler holds the local dialog by reference, which works because run returns before the
    // dialog goes out of scope.
    dialog.onCommand(kCommandClose, [&] { dialog.end(kDialogOK); });
    dialog.run();
}

std::optional<std::string> CopyDeviceMimicFilename()
{
    const std::string finisher = getInstallableOptionValue(kFinisherOption).value_or("");
    // Whole names are compared, so "HCSR5Finisher" does not stop at the row for "HCS". A finisher
    // without a row gives no name, whatever the model.
    const auto mimic = std::ranges::find(kDeviceMimics, finisher, &DeviceMimic::finisher);
    if (mimic == std::end(kDeviceMimics))
        return std::nullopt;

    const auto model = MakeAndModel();
    if (model == "Orvel K7A1 KWJ" || model == "Orvel K7A2 KWJ")
        return Format("Mimic_GQ_K7A1_%@.gif", mimic->k7a1);
    // A row without a print server picture falls through to the general name: "HCS" on a print
    // server gives "QKZ K7A2 Production.gif", but on a K7A1 KWJ "Mimic_GQ_K7A1_HCS.gif". A ticket
    // without a model ends at the general name too.
    if (mimic->printServer && (model == "Orvel QWVK7A5 C/P Print Server" || model == "Orvel QWVK7A4 C/P Print Server"))
        return Format("Mimic_HW_QKZ_%@.gif", mimic->printServer);
    return Format("QKZ K7A2 %@.gif", mimic->general);
}
