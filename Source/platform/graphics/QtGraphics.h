// Private to the layer: the Qt objects behind images and drawing contexts.
#pragma once

#include <QImage>

#include "platform/graphics/CGContext.h"

class QPainter;

struct CGContext {
    QPainter& painter;
};

QRectF ToQRect(CGRect rect);
QColor ToQColor(CGColor color);

// A null image for NULL.
QImage ToQImage(CGImageRef image);
