// A small button filled with a colour. A click opens the colour picker, and the colour can be dragged from it and
// dropped on it. Each change by the user sends the control's command.
#pragma once

#include "platform/toolbox/TView.h"

// Of the control data and of the drag flavour that hold an RGBColor.
constexpr FourCharCode kColorSwatchColorTag = 'colr';

class ColorSwatch final : public TView {
public:
    explicit ColorSwatch(RGBColor color) : color(color) {}

    void Draw(CGContextRef context) override;
    OSStatus ControlHit() override;
    bool Track(CGPoint start) override;
    Rect GetSizeConstraints() const override;
    OSStatus GetData(FourCharCode tag, std::span<std::byte> buffer) const override;
    OSStatus SetData(FourCharCode tag, std::span<const std::byte> data) override;
    bool DragEnter(Drag drag) override;
    void DragLeave() override;
    OSStatus DragReceive(Drag drag) override;

private:
    CGRect Well() const;
    void PerformColorDrag() const;
    void TakeColorFromUser(RGBColor chosen);

    RGBColor color;
    bool dragHilite = false;
};

OSStatus HIColorSwatchCreate(WindowRef window, Rect bounds, RGBColor color, ControlRef* control);
OSStatus HIColorSwatchGetColor(ControlRef control, RGBColor* color);
OSStatus HIColorSwatchSetColor(ControlRef control, RGBColor color);

// Opaque.
CGColor ToCGColor(RGBColor color);
