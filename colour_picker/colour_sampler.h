#pragma once

#include "colour_picker/colour_texts.h"

#include <QPoint>

namespace qm {

class ScreenSampler;

// The picker's sampler tick. The screen is read only when the pointer has moved since the last
// sample: then the new position is remembered and the pixel under it read; a read that fails
// keeps the colour shown before. The last position starts at (0, 0) and the colour at white, so a
// pointer resting on the top-left pixel at start reads nothing until it moves.
class ColourSampler
{
public:
    explicit ColourSampler(const ScreenSampler& screen);

    // One tick: true when a pixel was read, so its colour is now the one to show.
    bool tick();

    ColourValue colour() const { return m_colour; }
    QPoint lastPosition() const { return m_last; }

private:
    const ScreenSampler& m_screen;
    QPoint m_last{0, 0};
    ColourValue m_colour = 0x00FFFFFF;
};

} // namespace qm
