#include "platform/linux/x11_screen_sampler.h"

#include "platform/linux/x11_connection.h"
#include "platform/linux/xcb_helpers.h"

#include <QCursor>

#include <xcb/xcb.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace qm {

namespace {

// The visual of the screen's root window, when it holds colours directly (true or direct colour).
const xcb_visualtype_t* rootVisual(const xcb_setup_t* setup, const xcb_screen_t* screen)
{
    const xcb_visualtype_t* v = xcbVisual(setup, screen->root_visual);
    return v && (v->_class == XCB_VISUAL_CLASS_TRUE_COLOR || v->_class == XCB_VISUAL_CLASS_DIRECT_COLOR) ? v : nullptr;
}

// The bytes a pixel of `depth` takes in an image of the server's pixmap formats.
int bytesPerPixel(const xcb_setup_t* setup, std::uint8_t depth)
{
    const int bits = xcbBitsPerPixel(setup, depth);
    return bits % 8 == 0 ? bits / 8 : 0;
}

int channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const std::uint32_t top = mask >> std::countr_zero(mask);
    return static_cast<int>((value * 255 + top / 2) / top);
}

} // namespace

X11ScreenSampler::X11ScreenSampler()
{
    if (!x11Connection()) // the application does not run on X11
        return;
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    auto screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    m_root = screens.data->root;
    m_msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    if (const xcb_visualtype_t* visual = rootVisual(setup, screens.data)) {
        m_layout = {visual->red_mask, visual->green_mask, visual->blue_mask};
        m_bytesPerPixel = bytesPerPixel(setup, screens.data->root_depth);
        if (m_bytesPerPixel > 4)
            m_bytesPerPixel = 0;
    }
}

X11ScreenSampler::~X11ScreenSampler()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

QPoint X11ScreenSampler::pointerPosition() const
{
    if (!m_connection || !m_root)
        return QCursor::pos();
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), &error));
    std::free(error);
    return reply ? QPoint(reply->root_x, reply->root_y) : QCursor::pos();
}

std::optional<QRgb> X11ScreenSampler::pixelAt(QPoint point) const
{
    if (!m_connection || !m_root || m_bytesPerPixel == 0 || point.x() < 0 || point.y() < 0 || point.x() > 32767 ||
        point.y() > 32767)
        return std::nullopt;
    // A point off the screen is an error of the request: no reply, nothing read.
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(m_connection,
                                                              xcb_get_image(m_connection,
                                                                            XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                                            m_root,
                                                                            static_cast<std::int16_t>(point.x()),
                                                                            static_cast<std::int16_t>(point.y()),
                                                                            1,
                                                                            1,
                                                                            ~0u),
                                                              &error));
    std::free(error);
    if (!reply || xcb_get_image_data_length(reply.get()) < m_bytesPerPixel)
        return std::nullopt;
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    std::uint32_t pixel = 0;
    for (int i = 0; i < m_bytesPerPixel; ++i) {
        const int byte = m_msbFirst ? i : m_bytesPerPixel - 1 - i;
        pixel = (pixel << 8) | data[byte];
    }
    return rgbOf(pixel, m_layout);
}

QRgb X11ScreenSampler::rgbOf(std::uint32_t pixel, const PixelLayout& layout)
{
    return qRgb(channel(pixel, layout.red), channel(pixel, layout.green), channel(pixel, layout.blue));
}

} // namespace qm
