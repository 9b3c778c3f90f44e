// Private to the layer: the Qt objects behind images and drawing contexts.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/graphics/CGContext.h"

class QPainter;

struct CGContext {
    QPainter& painter;
};

QRectF ToQRect(CGRect rect);
QColor ToQColor(CGColor color);

// A null image for NULL. The first call decodes the picture.
QImage ToQImage(CGImageRef image);

// An icon that decodes its picture when it is first drawn; a null icon for NULL.
QIcon ToQIcon(CGImageRef image);
