/*
 * Gives the tests of the services a window with a pop-up, a bundle of texts and a print job. The
 * constructor starts a first job, `startJob` and `equip` replace it with one for another PPD, and
 * `endJob` takes down what belongs to it, from the installable options to the terminate call.
 */
#include "services/PrinterFixture.h"

#include "platform/foundation/Format.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/Windows.h"
#include "services/Conventions.h"
#include "services/plugin/Hooks.h"

namespace {

constexpr char kInfo[] = "<plist><dict><key>CFBundleIdentifier</key><string>%@</string></dict></plist>";
constexpr char kStrings[] = R"(
    "PrinterDefault" = "Default";
    "UseJobSetting" = "As the job";
    "one" = "One";
    "two" = "Two";
    "three" = "Three";
    "count" = "%d of %@";
    "Top Tray" = "Top";
)";

Ref<CFBundleRef> MakeBundle(const TemporaryFolder& home)
{
    home.write("bundle/Contents/Info.plist", Format(kInfo, kFeaturesBundleIdentifier));
    home.write("bundle/Contents/Resources/en.lproj/Localizable.strings", kStrings);
    return Adopt(CFBundleCreate(home.path("bundle")));
}

}  // namespace

PrinterFixture::PrinterFixture()
    : bundle(MakeBundle(home)),
      window(CreateNewWindow(WindowClass::Dialog, 300, 100)),
      popup(CreateControl(GetRootControl(window), ControlKind::PopupButton, Rect::At(0, 0, 200, 24)))
{
    startJob();
}

PrinterFixture::~PrinterFixture()
{
    endJob();
    DisposeWindow(window);
}

void PrinterFixture::startJob(const PPDVariant& ppd)
{
    // Runs in the constructor too, where there is no job yet, so the calls in it have to bear
    // having nothing to end.
    endJob();
    job.emplace(Options{.ppd = home.write("printer.ppd", ppd.text()), .home = home.path()});
    OrvelPDEInitialize(nullptr, nullptr, {}, nullptr, job->session());
}

bool PrinterFixture::equip(const PPDVariant& ppd, InstalledFeatureMap features)
{
    startJob(ppd);
    return LoadInstallableOptions(PPDGetCurrent(), features);
}

void PrinterFixture::endJob()
{
    UnloadInstallableOptions();
    PPDCloseCurrent();
    OrvelPDETerminate(nullptr, noErr);
}

std::vector<std::string> PrinterFixture::items() const
{
    std::vector<std::string> texts;
    const MenuRef menu = GetControlMenu(popup);
    // Menu items count from 1, so the last index is the count itself.
    for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index) {
        const MenuItem item = GetMenuItem(menu, index);
        // An item "Two" with the value 2 and no command gives "Two=2", and without a value
        // "Two=unset".
        texts.push_back(Format("%@=%@%@", item.text, item.refCon == kUnset ? "unset" : std::to_string(item.refCon),
                               item.command ? '/' + FourCharCodeToString(item.command) : ""));
    }
    return texts;
}
