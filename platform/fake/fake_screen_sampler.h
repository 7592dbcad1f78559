#pragma once

#include "platform/screen_sampler.h"

#include <QHash>

namespace qm {

// A pointer the test puts where it likes and a screen of given pixels: a point listed in `pixels`
// reads that colour, any other point white; with `failing` set every read fails. `reads` counts
// the pixel reads (failed ones too).
class FakeScreenSampler final : public ScreenSampler
{
public:
    QPoint pointerPosition() const override { return pointer; }
    std::optional<QRgb> pixelAt(QPoint point) const override
    {
        ++reads;
        if (failing)
            return std::nullopt;
        return pixels.value(point, qRgb(255, 255, 255));
    }

    QPoint pointer;
    QHash<QPoint, QRgb> pixels;
    bool failing = false;
    mutable int reads = 0;
};

} // namespace qm
