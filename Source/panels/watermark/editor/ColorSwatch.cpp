/*
 * Holds one RGBColor and shows it in a well inside a themed button. The picker and a drop both end
 * in TakeColorFromUser, which stores the colour, redraws and sends the command, while a colour set
 * through the control data changes silently. The control data and the drag flavour carry the same
 * raw bytes under the same tag, so one size check serves both. The HIColorSwatch functions are
 * thin wrappers over that control data.
 */
#include "panels/watermark/editor/ColorSwatch.h"

#include <algorithm>
#include <cstring>

#include "platform/toolbox/ColorPicker.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Windows.h"

namespace {

constexpr FourCharCode kKindTag = 'kind';
constexpr FourCharCode kColorSwatchKind[] = {'cSwh', 'cSwh'};

template <class Data>
std::span<const std::byte> BytesOf(const Data& data)
{
    return std::as_bytes(std::span(&data, 1));
}

OSStatus CopyData(std::span<const std::byte> from, std::span<std::byte> to)
{
    // Sizes must match exactly, so a colour is never half overwritten; on a mismatch the target
    // stays as it was.
    if (from.size() != to.size())
        return errDataSizeMismatch;
    std::ranges::copy(from, to.begin());
    return noErr;
}

OSStatus ReadColor(std::span<const std::byte> data, RGBColor* color)
{
    return CopyData(data, std::as_writable_bytes(std::span(color, 1)));
}

std::optional<RGBColor> GetColorFromDrag(Drag drag)
{
    // The first flavour with the right tag and size wins; one with the tag but another size is
    // passed over.
    for (const DragFlavor& flavor : drag) {
        RGBColor color;
        if (flavor.type == kColorSwatchColorTag && ReadColor(std::as_bytes(std::span(flavor.data)), &color) == noErr)
            return color;
    }
    return std::nullopt;
}

}  // namespace

CGColor ToCGColor(RGBColor color)
{
    constexpr float kFull = 65535;
    return {color.red / kFull, color.green / kFull, color.blue / kFull};
}

CGRect ColorSwatch::Well() const
{
    // At the size of 20 by 20 given below, this leaves a well of 10 by 10.
    return Bounds().insetBy(5);
}

void ColorSwatch::Draw(CGContextRef context)
{
    constexpr CGColor kFocusRing{0.19, 0.55, 0.78};
    constexpr double kDimmed = 0.3;

    DrawThemeButton(context);
    // The button is already drawn, so the dimming affects only what follows.
    CGContextSetAlpha(context, IsControlEnabled(GetViewRef()) ? 1 : kDimmed);
    CGContextFillRect(context, Well(), ToCGColor(color));
    if (dragHilite)
        CGContextStrokeRect(context, Bounds().insetBy(2), kFocusRing, 2);
}

OSStatus ColorSwatch::ControlHit()
{
    if (const auto chosen = PickColor(color))
        TakeColorFromUser(*chosen);
    return noErr;
}

bool ColorSwatch::Track(CGPoint start)
{
    // A press on the border around the well starts no drag, and the answer false says that it was
    // not used up here.
    const bool drags = Well().contains(start);
    if (drags)
        PerformColorDrag();
    return drags;
}

Rect ColorSwatch::GetSizeConstraints() const
{
    return Rect::At(0, 0, 20, 20);
}

OSStatus ColorSwatch::GetData(FourCharCode tag, std::span<std::byte> buffer) const
{
    if (tag == kColorSwatchColorTag)
        return CopyData(BytesOf(color), buffer);
    return tag == kKindTag ? CopyData(BytesOf(kColorSwatchKind), buffer) : eventNotHandledErr;
}

OSStatus ColorSwatch::SetData(FourCharCode tag, std::span<const std::byte> data)
{
    if (tag != kColorSwatchColorTag)
        return eventNotHandledErr;
    Invalidate();
    // Empty data leaves the colour alone and only causes a redraw; data of a wrong size is refused
    // with the colour unchanged.
    return data.empty() ? noErr : ReadColor(data, &color);
}

bool ColorSwatch::DragEnter(Drag drag)
{
    Invalidate();
    // The assignment is meant: the answer to the drag is also what Draw looks at for the ring.
    return dragHilite = GetColorFromDrag(drag).has_value();
}

void ColorSwatch::DragLeave()
{
    Invalidate();
    dragHilite = false;
}

OSStatus ColorSwatch::DragReceive(Drag drag)
{
    // The ring goes first, so that it also disappears when the drop is refused.
    DragLeave();
    const auto dropped = GetColorFromDrag(drag);
    if (!dropped)
        return dragNotAcceptedErr;
    TakeColorFromUser(*dropped);
    return noErr;
}

void ColorSwatch::PerformColorDrag() const
{
    DragFlavor flavor{kColorSwatchColorTag, std::vector<UInt8>(sizeof color)};
    std::memcpy(flavor.data.data(), &color, sizeof color);
    TrackDrag(flavor, color);
}

void ColorSwatch::TakeColorFromUser(RGBColor chosen)
{
    // The colour must be in place before the command is sent, because a handler reads it back from
    // the control.
    color = chosen;
    Invalidate();
    ControlRef view = GetViewRef();
    SendEventToEventTarget({.type = kEventCommandProcess, .control = view, .command = {GetControlCommandID(view)}},
                           view);
}

OSStatus HIColorSwatchCreate(WindowRef window, Rect bounds, RGBColor color, ControlRef* control)
{
    *control = HIViewCreate(GetRootControl(window), bounds, std::make_unique<ColorSwatch>(color));
    return *control ? noErr : errInvalidWindowRef;
}

OSStatus HIColorSwatchGetColor(ControlRef control, RGBColor* color)
{
    return GetControlData(control, kColorSwatchColorTag, std::as_writable_bytes(std::span(color, 1)));
}

OSStatus HIColorSwatchSetColor(ControlRef control, RGBColor color)
{
    return SetControlData(control, kColorSwatchColorTag, BytesOf(color));
}
