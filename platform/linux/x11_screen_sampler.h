#pragma once

#include "platform/screen_sampler.h"

namespace qm {

// The pointer through Qt's cursor, the pixel through a one-pixel grab of the screen that holds
// the point, in that screen's coordinates. Works on an X11 display; under other platforms (Wayland,
// offscreen) the grab gives nothing and every pixel read fails.
class X11ScreenSampler final : public ScreenSampler
{
public:
    QPoint pointerPosition() const override;
    std::optional<QRgb> pixelAt(QPoint point) const override;
};

} // namespace qm
