#pragma once

#include <QPoint>
#include <QRgb>

#include <optional>

namespace qm {

// The mouse pointer and the colour of single screen pixels, in global screen coordinates. Reading
// the screen needs an X11 display (Xvfb included); where the screen cannot be read (Wayland, no
// display) every pixel read fails.
class ScreenSampler
{
public:
    virtual ~ScreenSampler() = default;
    // Where the pointer is now.
    virtual QPoint pointerPosition() const = 0;
    // The colour of the screen pixel at `point` (alpha always 255), or nothing when it cannot be read.
    virtual std::optional<QRgb> pixelAt(QPoint point) const = 0;
};

} // namespace qm
