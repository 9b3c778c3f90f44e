// The bundle's pictures, by file name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Events.h"

// Names can be looked up while one exists. What it hands out is borrowed, and NULL when it cannot be had.
class ImageImportManager {
public:
    explicit ImageImportManager(const std::string& resourcesFolder);
    ImageImportManager(const ImageImportManager&) = delete;
    ImageImportManager& operator=(const ImageImportManager&) = delete;
    ~ImageImportManager();

    // For DrawImage, on any system.
    static CGImageRef componentForFilename(std::string_view name);
    static IconRef iconForFilename(std::string_view name);
    // For the content of controls, from 10.4 on.
    static CGImageRef imageForFilename(std::string_view name);
};

// Inside a draw handler: centred, at its own size. An empty name only erases.
OSStatus DrawImage(std::string_view name, ControlRef control, bool noErase = false);

// The file name of a pane's fixed picture.
constexpr ControlPropertyKey kPictureProperty{'QPDE', 'SImg'};

// Makes the pane draw that picture. InterfaceWindow does this for every pane that names one.
OSStatus InitializeIcon(ControlRef pane);
OSStatus DrawIconEventHandler(const Event& event);

// File names, the lowest first.
using PictureLayers = std::vector<std::string>;

// Inside a draw handler: erases, and draws each layer over the one before.
void DrawImageLayers(const PictureLayers& layers, ControlRef pane);

// A draw handler for a pane whose picture follows a setting. InvalidateControl the pane when that changes.
EventHandler PictureHandler(std::function<PictureLayers()> layers);
