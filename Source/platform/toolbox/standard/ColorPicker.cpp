/*
 * Asks for a colour in Qt's own modal dialog above the front window, then activates that window
 * again.
 */
#include "platform/toolbox/ColorPicker.h"

#include <QColorDialog>

#include "platform/toolbox/Application.h"
#include "platform/toolbox/Windows.h"

std::optional<RGBColor> PickColor(RGBColor initial)
{
    QWidget* below = GetWindowWidget(FrontWindow());
    const QColor chosen = QColorDialog::getColor(QColor::fromRgba64(initial.red, initial.green, initial.blue), below,
                                                 {}, QColorDialog::DontUseNativeDialog);
    if (below)
        below->activateWindow();
    // Cancelling yields an invalid colour, which becomes an empty answer, distinct from choosing
    // black.
    if (!chosen.isValid())
        return std::nullopt;
    return RGBColor{chosen.rgba64().red(), chosen.rgba64().green(), chosen.rgba64().blue()};
}
