#pragma once

#include "platform/screen_sampler.h"

#include <cstdint>

struct xcb_connection_t;

namespace qm {

// Reads the pointer and single pixels of the display's default screen straight from the X server,
// in the root window's coordinates (screen pixels, every monitor of the screen included), over a
// connection of its own: a pointer read is one round trip, a pixel read one GetImage of 1 x 1.
// Made after the application object. Without an X11 display (Wayland, offscreen) the pointer comes
// from Qt and every pixel read fails.
class X11ScreenSampler final : public ScreenSampler
{
public:
    // How the screen's pixel values hold their colours (the root visual's masks).
    struct PixelLayout
    {
        std::uint32_t red = 0;
        std::uint32_t green = 0;
        std::uint32_t blue = 0;
    };

    X11ScreenSampler();
    ~X11ScreenSampler() override;
    X11ScreenSampler(const X11ScreenSampler&) = delete;
    X11ScreenSampler& operator=(const X11ScreenSampler&) = delete;

    QPoint pointerPosition() const override;
    std::optional<QRgb> pixelAt(QPoint point) const override;

    // The colour of a pixel value laid out as `layout` says; each channel scaled to 0-255.
    static QRgb rgbOf(std::uint32_t pixel, const PixelLayout& layout);

private:
    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    PixelLayout m_layout;
    int m_bytesPerPixel = 0; // 0: the screen's pixels cannot be read as colours
    bool m_msbFirst = false;
};

} // namespace qm
