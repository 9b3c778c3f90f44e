// The Open and Save dialogs. Both run until they are answered.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct NavChooseFileOptions {
    std::string title = {};
    bool allowsSeveralFiles = false;
    bool showsOnlyPictures = false;
};

// The chosen paths; none after Cancel.
std::vector<std::string> NavChooseFile(const NavChooseFileOptions& options);

// The path to write, for which the user has agreed to replace any file; nothing after Cancel.
std::optional<std::string> NavPutFile(const std::string& title);
