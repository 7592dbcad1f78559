#include "platform/linux/x11_screen_sampler.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Pixel values of the common screen layouts become their colours, each channel scaled to 0-255.
TEST(X11ScreenSamplerTest, PixelValuesOfCommonLayoutsToColours)
{
    const X11ScreenSampler::PixelLayout rgb888{0xff0000, 0x00ff00, 0x0000ff};
    const X11ScreenSampler::PixelLayout bgr888{0x0000ff, 0x00ff00, 0xff0000};
    const X11ScreenSampler::PixelLayout rgb565{0xf800, 0x07e0, 0x001f};
    const X11ScreenSampler::PixelLayout rgb101010{0x3ff00000, 0x000ffc00, 0x000003ff};
    const struct
    {
        X11ScreenSampler::PixelLayout layout;
        std::uint32_t pixel;
        QRgb rgb;
    } cases[] = {
        {rgb888, 0x0a0005, qRgb(10, 0, 5)},
        {rgb888, 0xff123456, qRgb(0x12, 0x34, 0x56)}, // bits outside the masks are not colour
        {bgr888, 0x0000ff, qRgb(255, 0, 0)},
        {rgb565, 0xffff, qRgb(255, 255, 255)},
        {rgb565, 0xf800, qRgb(255, 0, 0)},
        {rgb565, 0x0400, qRgb(0, 130, 0)}, // 32 of 63
        {rgb101010, 0x3ff00000, qRgb(255, 0, 0)},
        {rgb101010, 0x00080000, qRgb(0, 128, 0)}, // 512 of 1023
    };
    for (const auto& c : cases)
        EXPECT_EQ(X11ScreenSampler::rgbOf(c.pixel, c.layout), c.rgb) << std::hex << c.pixel;
}

// Under the offscreen platform nothing of the screen can be read: every pixel read fails.
TEST(X11ScreenSamplerTest, WithoutX11EveryPixelReadFails)
{
    X11ScreenSampler screen;
    EXPECT_FALSE(screen.pixelAt(QPoint(0, 0)).has_value());
    EXPECT_FALSE(screen.pixelAt(screen.pointerPosition()).has_value());
}

} // namespace
} // namespace qm
