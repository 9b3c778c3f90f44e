// For the program that hosts the extensions: starting the toolbox, and what test equipment needs to work it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolbox/Handles.h"

class QApplication;
class QWidget;

// Every other call of the toolbox needs one of these to exist, on the main thread.
class Application {
public:
    enum class Screen { Real, Offscreen };

    // Whether Screen::Real would find a display. Without one the constructor ends the process.
    static bool HasDisplay();

    explicit Application(Screen screen);
    ~Application();

private:
    std::unique_ptr<QApplication> application;
};

// Replace the browser and the loudspeaker; an empty function brings them back.
void SetHelpViewer(std::function<void(const std::string& url)> viewer);
void SetBeeper(std::function<void()> beeper);

// The widgets behind the handles. A pop-up's open menu is a QMenu, whose actions carry their MenuItemIndex as data.
QWidget* GetControlWidget(ControlRef control);
QWidget* GetWindowWidget(WindowRef window);
bool IsAlertWindow(WindowRef window);

// Ends the file dialog that is running as if the user had chosen these paths. False when none is running.
bool CompleteFileDialog(const std::vector<std::string>& paths);
