#include "platform/linux/xcb_screen_blitter.h"

#include "platform/linux/x11_connection.h"
#include "platform/linux/xcb_helpers.h"

#include <QAbstractEventDispatcher>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <map>
#include <memory>

namespace qm {

namespace {

// Whether the visual's pixels are 0x??RRGGBB in 32 bits, the layout of QImage::Format_RGB32.
bool holdsRgb32(const xcb_setup_t* setup, xcb_visualid_t visual, std::uint8_t depth)
{
    const auto hostOrder =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    const xcb_visualtype_t* v = xcbVisual(setup, visual);
    return xcbBitsPerPixel(setup, depth) == 32 && setup->image_byte_order == hostOrder && v &&
           v->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v->red_mask == 0xff0000 && v->green_mask == 0x00ff00 &&
           v->blue_mask == 0x0000ff;
}

class XcbScreenBlitter final : public ScreenBlitter
{
public:
    XcbScreenBlitter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth)
        : m_connection(connection)
        , m_window(window)
        , m_depth(depth)
        , m_gc(xcb_generate_id(connection))
        , m_maxRequestBytes(std::uint64_t{xcb_get_maximum_request_length(connection)} * 4)
    {
        // No GraphicsExpose/NoExpose event after each copy: the source is always whole.
        const std::uint32_t exposures = 0;
        xcb_create_gc(m_connection, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &exposures);
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
            m_flushBeforeWait = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, [this] {
                if (m_flushPending) {
                    m_flushPending = false;
                    xcb_flush(m_connection);
                }
            });
        }
    }

    ~XcbScreenBlitter() override
    {
        QObject::disconnect(m_flushBeforeWait);
        if (x11Connection() != m_connection) // the application's connection is gone with it
            return;
        for (const auto& [picture, size] : m_pictures)
            xcb_free_pixmap(m_connection, picture);
        xcb_free_gc(m_connection, m_gc);
        xcb_flush(m_connection);
    }

    XcbScreenBlitter(const XcbScreenBlitter&) = delete;
    XcbScreenBlitter& operator=(const XcbScreenBlitter&) = delete;

    Picture upload(const QImage& picture) override
    {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        if (!fitsOneRequest(image))
            return 0;
        const xcb_pixmap_t pixmap = xcb_generate_id(m_connection);
        const auto w = static_cast<std::uint16_t>(image.width());
        const auto h = static_cast<std::uint16_t>(image.height());
        if (XcbReply<xcb_generic_error_t> error{xcb_request_check(
                m_connection, xcb_create_pixmap_checked(m_connection, m_depth, pixmap, m_window, w, h))})
            return 0;
        if (XcbReply<xcb_generic_error_t> error{
                xcb_request_check(m_connection, putImage(pixmap, image, QPoint(0, 0)))}) {
            xcb_free_pixmap(m_connection, pixmap);
            return 0;
        }
        m_pictures.emplace(pixmap, image.size());
        return pixmap;
    }

    void release(Picture picture) override
    {
        if (m_pictures.erase(picture) > 0)
            xcb_free_pixmap(m_connection, picture);
    }

    bool copy(Picture picture, QPoint at) override
    {
        const auto it = m_pictures.find(picture);
        if (it == m_pictures.end())
            return false;
        const QSize size = it->second;
        xcb_copy_area(m_connection,
                      picture,
                      m_window,
                      m_gc,
                      0,
                      0,
                      static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y()),
                      static_cast<std::uint16_t>(size.width()),
                      static_cast<std::uint16_t>(size.height()));
        flushBeforeWait();
        return true;
    }

    bool put(const QImage& picture, QPoint at) override
    {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        if (!fitsOneRequest(image))
            return false;
        putImage(m_window, image, at, false);
        flushBeforeWait();
        return true;
    }

private:
    // Whether one PutImage request can carry the image (RGB32, rows without padding).
    bool fitsOneRequest(const QImage& image) const
    {
        constexpr std::uint64_t PutImageHeader = 24;
        return !image.isNull() && image.width() <= 0x7fff && image.height() <= 0x7fff &&
               image.bytesPerLine() == image.width() * 4 &&
               PutImageHeader + static_cast<std::uint64_t>(image.sizeInBytes()) <= m_maxRequestBytes;
    }

    // Checked: the error, if any, waits for xcb_request_check(); unchecked it goes to the toolkit.
    xcb_void_cookie_t putImage(xcb_drawable_t target, const QImage& image, QPoint at, bool checked = true)
    {
        return (checked ? xcb_put_image_checked : xcb_put_image)(m_connection,
                                                                 XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                                 target,
                                                                 m_gc,
                                                                 static_cast<std::uint16_t>(image.width()),
                                                                 static_cast<std::uint16_t>(image.height()),
                                                                 static_cast<std::int16_t>(at.x()),
                                                                 static_cast<std::int16_t>(at.y()),
                                                                 0,
                                                                 m_depth,
                                                                 static_cast<std::uint32_t>(image.sizeInBytes()),
                                                                 image.constBits());
    }

    // Requests leave when the event loop is about to wait: the frames of one tick go together.
    void flushBeforeWait()
    {
        if (m_flushBeforeWait)
            m_flushPending = true;
        else
            xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    std::uint8_t m_depth;
    xcb_gcontext_t m_gc;
    std::uint64_t m_maxRequestBytes;
    std::map<Picture, QSize> m_pictures;
    QMetaObject::Connection m_flushBeforeWait;
    bool m_flushPending = false;
};

} // namespace

std::unique_ptr<ScreenBlitter> XcbScreenBlitterSource::blitterFor(WId window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || window == 0 || window > 0xffffffffU)
        return nullptr;
    const auto id = static_cast<xcb_window_t>(window);
    const XcbReply<xcb_get_window_attributes_reply_t> attributes{
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr)};
    const XcbReply<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr)};
    if (!attributes || !geometry || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT ||
        !holdsRgb32(xcb_get_setup(connection), attributes->visual, geometry->depth))
        return nullptr;
    return std::make_unique<XcbScreenBlitter>(connection, id, geometry->depth);
}

} // namespace qm
