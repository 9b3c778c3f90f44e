// The view kit: controls of the caller's own making, with drag and drop. To the keyboard such a view is a button: it is
// a tab stop, and the space bar clicks it.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/toolbox/Controls.h"

constexpr OSStatus dragNotAcceptedErr = -1857;
constexpr OSStatus errDataSizeMismatch = -30591;

struct DragFlavor {
    FourCharCode type;
    std::vector<UInt8> data;
};
using Drag = std::span<const DragFlavor>;

// The view's control owns it. Points are in the view's own coordinates.
class TView {
public:
    virtual ~TView() = default;

    ControlRef GetViewRef() const { return control; }

    virtual void Draw(CGContextRef context) = 0;
    // The user has clicked. The control sends neither a hit nor its command by itself.
    virtual OSStatus ControlHit() = 0;
    // The mouse has moved away from where it went down. True when the view has made a drag of that, and so no click.
    virtual bool Track(CGPoint start) = 0;
    // The smallest size that the view can have.
    virtual Rect GetSizeConstraints() const = 0;

    // eventNotHandledErr for a tag that the view does not know.
    virtual OSStatus GetData(FourCharCode tag, std::span<std::byte> buffer) const = 0;
    virtual OSStatus SetData(FourCharCode tag, std::span<const std::byte> data) = 0;

    // True when a drop would be taken.
    virtual bool DragEnter(Drag drag) = 0;
    virtual void DragLeave() = 0;
    virtual OSStatus DragReceive(Drag drag) = 0;

protected:
    CGRect Bounds() const;
    void Invalidate() const { InvalidateControl(control); }
    // An empty button face in the view's present state: pressed, focused or inactive.
    void DrawThemeButton(CGContextRef context) const;
    // Runs a drag under a small square of that colour.
    void TrackDrag(const DragFlavor& flavor, RGBColor picture) const;

private:
    friend ControlRef HIViewCreate(ControlRef, Rect, std::unique_ptr<TView>);

    ControlRef control = nullptr;
};

// NULL when there is no such parent.
ControlRef HIViewCreate(ControlRef parent, Rect bounds, std::unique_ptr<TView> view);

OSStatus GetControlData(ControlRef view, FourCharCode tag, std::span<std::byte> buffer);
OSStatus SetControlData(ControlRef view, FourCharCode tag, std::span<const std::byte> data);
