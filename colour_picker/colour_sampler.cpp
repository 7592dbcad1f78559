#include "colour_picker/colour_sampler.h"

#include "platform/screen_sampler.h"

namespace qm {

ColourSampler::ColourSampler(const ScreenSampler& screen)
    : m_screen(screen)
{
}

bool ColourSampler::tick()
{
    const QPoint pointer = m_screen.pointerPosition();
    if (pointer == m_last)
        return false;
    m_last = pointer;
    const std::optional<QRgb> pixel = m_screen.pixelAt(pointer);
    if (!pixel)
        return false;
    m_colour = colourValue(*pixel);
    return true;
}

} // namespace qm
