// Drawing. A control's context has its origin at the control's top left, and y grows downwards; a PDF
// page's has it at the bottom left, and y grows upwards.
#pragma once

#include "platform/graphics/CGImage.h"

// Every call does nothing for a NULL context.
using CGContextRef = struct CGContext*;

struct CGPoint {
    double x = 0;
    double y = 0;
};

struct CGRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr CGPoint center() const { return {x + width / 2, y + height / 2}; }
    constexpr CGRect insetBy(double margin) const
    {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    constexpr bool contains(CGPoint point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const CGRect&) const = default;
};

// Each component runs from 0 to 1.
struct CGColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const CGColor&) const = default;
};

constexpr CGColor kCGColorBlack{0, 0, 0};
constexpr CGColor kCGColorWhite{1, 1, 1};

// The opacity, from 0 to 1, of all that is drawn from now on.
void CGContextSetAlpha(CGContextRef context, double alpha);

// Paints the window's background.
void CGContextEraseRect(CGContextRef context, CGRect rect);
void CGContextFillRect(CGContextRef context, CGRect rect, CGColor color);
// The line is centred on the rectangle's edge.
void CGContextStrokeRect(CGContextRef context, CGRect rect, CGColor color, double lineWidth = 1);
// Upright, and scaled to fill `rect`.
void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image);
