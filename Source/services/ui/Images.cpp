/*
 * Finds pictures by file name and draws them into panes. The manager's constructor fills a shared
 * index and its destructor empties it; a picture is loaded at its first lookup and then kept.
 * Drawing looks the name up each time.
 */
#include "services/ui/Images.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/foundation/Ref.h"
#include "platform/system/Files.h"
#include "services/System.h"

namespace {

struct PictureFile {
    std::string path;
    std::optional<Ref<CGImageRef>> image = {};  // once it has been tried, even if that failed
};

// By file name.
std::map<std::string, PictureFile, std::less<>> gPictureFiles;

}  // namespace

ImageImportManager::ImageImportManager(const std::string& resourcesFolder)
{
    // Folders do not count: of two files with the same name, the one listed later is found.
    for (const std::string& path : ListFilesRecursively(resourcesFolder))
        gPictureFiles[std::string(LastPathComponent(path))] = {path};
}

ImageImportManager::~ImageImportManager()
{
    gPictureFiles.clear();
}

CGImageRef ImageImportManager::componentForFilename(std::string_view name)
{
    const auto found = gPictureFiles.find(name);
    if (found == gPictureFiles.end()) {
        // An empty name stands for no picture, and without an index nothing can be found; neither
        // gets a message.
        if (!name.empty() && !gPictureFiles.empty())
            std::fprintf(stderr, "There is no picture \"%s\".\n", std::string(name).c_str());
        return nullptr;
    }
    PictureFile& file = found->second;
    // A failed load is stored as well, so the file is not tried again at every draw.
    if (!file.image)
        file.image = Adopt(CGImageCreateWithFile(file.path));
    return *file.image;
}

IconRef ImageImportManager::iconForFilename(std::string_view name)
{
    return componentForFilename(name);
}

CGImageRef ImageImportManager::imageForFilename(std::string_view name)
{
    return RunningOn104OrLater() ? componentForFilename(name) : nullptr;
}

OSStatus DrawImage(std::string_view name, ControlRef control, bool noErase)
{
    CGContextRef context = GetControlDrawingContext(control);
    const CGRect area = GetControlArea(control);
    if (!noErase)
        CGContextEraseRect(context, area);

    CGImageRef image = ImageImportManager::componentForFilename(name);
    const double width = CGImageGetWidth(image);
    const double height = CGImageGetHeight(image);
    // Truncation puts the picture on whole units: a width of 32 in 101 leaves 69, and 34.5 becomes
    // 34.
    CGContextDrawImage(
        context, {std::trunc((area.width - width) / 2), std::trunc((area.height - height) / 2), width, height}, image);
    return noErr;
}

OSStatus InitializeIcon(ControlRef pane)
{
    return InstallEventHandler(pane, {kEventControlDraw}, DrawIconEventHandler) ? noErr : paramErr;
}

OSStatus DrawIconEventHandler(const Event& event)
{
    if (const auto name = GetControlTextProperty(event.control, kPictureProperty))
        DrawImage(*name, event.control);
    return noErr;
}

void DrawImageLayers(const PictureLayers& layers, ControlRef pane)
{
    // The empty name erases once; erasing again for a layer would wipe out those below it.
    DrawImage({}, pane);
    for (const std::string& layer : layers)
        DrawImage(layer, pane, true);
}

EventHandler PictureHandler(std::function<PictureLayers()> layers)
{
    // The layers are asked for at each draw, so a redraw is enough to show a changed setting.
    return [layers = std::move(layers)](const Event& event) {
        DrawImageLayers(layers(), event.control);
        return noErr;
    };
}
