/*
 * Forwards drawing calls to the QPainter that a context refers to, after turning rectangles and
 * colours into Qt's types. The opacity, pen, brush and render hint set here stay on that painter
 * and last into later calls.
 */
#include "platform/graphics/CGContext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "platform/graphics/QtGraphics.h"

QRectF ToQRect(CGRect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

QColor ToQColor(CGColor color)
{
    // A NaN fails the comparison and becomes 0, as -0.5 does; 1.5 becomes 1.
    const auto part = [](double value) { return value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0.0f; };
    return QColor::fromRgbF(part(color.red), part(color.green), part(color.blue), part(color.alpha));
}

void CGContextSetAlpha(CGContextRef context, double alpha)
{
    if (context)
        context->painter.setOpacity(alpha);
}

void CGContextEraseRect(CGContextRef context, CGRect rect)
{
    if (context)
        context->painter.fillRect(ToQRect(rect), QGuiApplication::palette().window());
}

void CGContextFillRect(CGContextRef context, CGRect rect, CGColor color)
{
    if (context)
        context->painter.fillRect(ToQRect(rect), ToQColor(color));
}

void CGContextStrokeRect(CGContextRef context, CGRect rect, CGColor color, double lineWidth)
{
    if (!context)
        return;
    context->painter.setPen(QPen(ToQColor(color), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    context->painter.setBrush(Qt::NoBrush);
    context->painter.drawRect(ToQRect(rect));
}

void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image)
{
    if (!context || !image)
        return;
    context->painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A transform that flips y, such as a scale of 1 by -1, has a negative determinant and would
    // turn the picture upside down. Mirroring its rows first cancels that.
    const bool growsUpwards = context->painter.transform().determinant() < 0;
    context->painter.drawImage(ToQRect(rect), ToQImage(image).mirrored(false, growsUpwards));
}
