#pragma once

#include <QImage>
#include <QPoint>
#include <QWindow>

#include <memory>

namespace qm {

// Pictures kept by the display server and copied straight onto one window: a frame of an
// animation reaches the screen without the toolkit painting, composing and sending the window's
// area again. The pictures are opaque; whoever shows one has composed it over what it covers and
// knows that nothing of its own window lies over the place it goes.
class ScreenBlitter
{
public:
    using Picture = quint32; // 0 is no picture

    virtual ~ScreenBlitter() = default;
    // Hands `picture` to the display server; 0 when it cannot be kept there.
    virtual Picture upload(const QImage& picture) = 0;
    virtual void release(Picture picture) = 0;
    // Copies a kept picture onto the window, its top-left corner at `at` (pixels of the window).
    virtual bool copy(Picture picture, QPoint at) = 0;
    // Draws a picture shown once (not kept) onto the window, its top-left corner at `at`.
    virtual bool put(const QImage& picture, QPoint at) = 0;
};

// Makes the blitter of a native window, or none where the display cannot copy to it this way
// (no X11 display, a window of an unusual pixel format): the caller then paints as usual.
class ScreenBlitterSource
{
public:
    virtual ~ScreenBlitterSource() = default;
    virtual std::unique_ptr<ScreenBlitter> blitterFor(WId window) = 0;
};

} // namespace qm
