#include "platform/linux/xcb_desktop_idle.h"

#include "platform/linux/x11_connection.h"
#include "platform/linux/xcb_helpers.h"
#include "platform/log.h"

#include <QtGlobal>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstring>

namespace qm {

namespace {

bool hasExtension(xcb_connection_t* connection, const char* name)
{
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, static_cast<std::uint16_t>(std::strlen(name)), name);
    const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(connection, cookie, nullptr));
    return reply && reply->present;
}

// XWayland's idle time counts only the input to X programs: not the desktop's.
bool underXWayland(xcb_connection_t* connection)
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || hasExtension(connection, "XWAYLAND");
}

} // namespace

XcbDesktopIdle::XcbDesktopIdle()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        qCInfo(qmPlatform) << "no X11 display: the desktop's idle time cannot be told";
        return;
    }
    if (underXWayland(connection)) {
        qCInfo(qmPlatform) << "XWayland sees only the input to X programs: the desktop's idle time cannot be told";
        return;
    }
    const xcb_query_extension_reply_t* saver = xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (!saver || !saver->present) {
        qCInfo(qmPlatform) << "the X server has no screen-saver extension: the desktop's idle time cannot be told";
        return;
    }
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!screens.rem)
        return;
    m_root = screens.data->root;
    m_connection = connection;
}

std::optional<std::chrono::milliseconds> XcbDesktopIdle::idleTime()
{
    if (!m_connection)
        return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_screensaver_query_info_reply_t> reply(
        xcb_screensaver_query_info_reply(m_connection, xcb_screensaver_query_info(m_connection, m_root), &error));
    const XcbReply<xcb_generic_error_t> failed(error);
    if (!reply)
        return std::nullopt;
    return std::chrono::milliseconds(reply->ms_since_user_input);
}

} // namespace qm
