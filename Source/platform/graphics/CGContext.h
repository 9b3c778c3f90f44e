// Drawing. A control's context has its origin at the control's top left, and y grows downwards.
#pragma once

#include "platform/graphics/CGImage.h"

// Every call does nothing for a NULL context.
using CGContextRef = struct CGContext*;

struct CGRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Each component runs from 0 to 1.
struct CGColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

constexpr CGColor kCGColorBlack{0, 0, 0};
constexpr CGColor kCGColorWhite{1, 1, 1};

// Paints the window's background.
void CGContextEraseRect(CGContextRef context, CGRect rect);
void CGContextFillRect(CGContextRef context, CGRect rect, CGColor color);
// The line is centred on the rectangle's edge.
void CGContextStrokeRect(CGContextRef context, CGRect rect, CGColor color, double lineWidth = 1);
// Scaled to fill `rect`.
void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image);
