/*
 * Finds pages in registered help books and shows them. A bundle first registers its book's name
 * and folder; later calls look the folder up by name, walk its files and open the first that
 * matches. Opening goes to a viewer function if one is set, otherwise to the desktop's handler for
 * the URL. An unknown book and a missing page both answer fnfErr.
 */
#include "platform/toolbox/Help.h"

#include <QDesktopServices>
#include <QUrl>

#include <map>

#include "platform/foundation/CFValues.h"
#include "platform/foundation/Text.h"
#include "platform/system/Files.h"
#include "platform/toolbox/Application.h"

namespace {

constexpr std::string_view kStartPage = "index.htm";

// The transparent comparison lets find() take a string_view without building a string.
std::map<std::string, std::string, std::less<>> gBookFolders;
std::function<void(const std::string&)> gViewer;

std::string_view InfoString(CFBundleRef bundle, std::string_view key)
{
    return CFStringGetUTF8(CFCast<CFStringRef>(CFBundleGetValueForInfoDictionaryKey(bundle, key)));
}

OSStatus Show(const std::string& path, std::string_view anchor)
{
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    // The anchor becomes the URL's fragment: /help/a.htm with "print" ends in a.htm#print.
    if (!anchor.empty())
        url.setFragment(QString::fromStdString(std::string(anchor)));
    // Only the desktop route can report a failure here; a viewer returns nothing, so its calls
    // count as successful.
    if (!gViewer)
        return QDesktopServices::openUrl(url) ? noErr : ioErr;
    gViewer(url.toString().toStdString());
    return noErr;
}

// `matches` gets each file's path and its path inside the book.
template <class Test>
OSStatus ShowFirstPage(std::string_view book, std::string_view anchor, Test matches)
{
    const auto folder = gBookFolders.find(book);
    if (folder == gBookFolders.end())
        return fnfErr;
    for (const std::string& path : ListFilesRecursively(folder->second)) {
        // Cuts off the folder and one separator: for /help, six characters go and
        // /help/pages/a.htm becomes pages/a.htm. The folder must be stored without a trailing
        // separator.
        if (matches(path, std::string_view(path).substr(folder->second.size() + 1)))
            return Show(path, anchor);
    }
    return fnfErr;
}

}  // namespace

OSStatus AHRegisterHelpBook(CFBundleRef bundle)
{
    const std::string_view name = InfoString(bundle, "CFBundleHelpBookName");
    const std::string_view folderName = InfoString(bundle, "CFBundleHelpBookFolder");
    const std::string folder = folderName.empty() ? "" : CFBundleGetResourcePath(bundle, folderName);
    if (name.empty() || folder.empty())
        return fnfErr;
    // Registering the same name again replaces the folder.
    gBookFolders[std::string(name)] = folder;
    return noErr;
}

OSStatus AHGotoPage(std::string_view book, std::string_view page, std::string_view anchor)
{
    return ShowFirstPage(book, anchor, [&](const std::string&, std::string_view each) {
        // The whole inner path is compared, so a start page in a subfolder does not match an empty
        // page name.
        return CompareIgnoringCase(each, page.empty() ? kStartPage : page) == 0;
    });
}

OSStatus AHLookupAnchor(std::string_view book, std::string_view anchor)
{
    // The closing quote keeps "print" from matching id="printer". Only this exact spelling is
    // found, with double quotes and no spaces.
    const std::string attribute = "id=\"" + std::string(anchor) + '"';
    return ShowFirstPage(book, anchor, [&](const std::string& path, std::string_view) {
        // A file that can't be read counts as empty and the search goes on.
        return ReadFile(path).value_or("").find(attribute) != std::string::npos;
    });
}

void SetHelpViewer(std::function<void(const std::string& url)> viewer)
{
    gViewer = std::move(viewer);
}
