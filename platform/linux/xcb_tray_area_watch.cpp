#include "platform/linux/xcb_tray_area_watch.h"

#include "platform/linux/xcb_helpers.h"
#include "platform/log.h"

#include <QByteArray>

#include <xcb/xcb.h>

namespace qm {
namespace {

constexpr std::uint8_t kSentEvent = 0x80; // set on events another client sent

std::uint32_t internAtom(xcb_connection_t* c, const QByteArray& name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : static_cast<std::uint32_t>(XCB_ATOM_NONE);
}

void watchStructure(xcb_connection_t* c, xcb_window_t window)
{
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
}

} // namespace

void XcbTrayAreaWatch::Disconnect::operator()(xcb_connection_t* c) const
{
    xcb_disconnect(c);
}

XcbTrayAreaWatch::XcbTrayAreaWatch(std::function<void(bool there)> changed)
    : m_changed(std::move(changed))
{
    int screenNumber = 0;
    m_connection.reset(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = m_connection.get();
    if (xcb_connection_has_error(c)) {
        qCWarning(qmPlatform) << "cannot watch the notification area: no connection to the X server";
        m_connection.reset();
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        qCWarning(qmPlatform) << "cannot watch the notification area: the X server has no screen" << screenNumber;
        m_connection.reset();
        return;
    }
    m_selection = internAtom(c, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    m_manager = internAtom(c, "MANAGER");
    // A manager that takes the selection tells the root window's structure watchers.
    watchStructure(c, screens.data->root);
    follow();
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readEvents(); });
}

XcbTrayAreaWatch::~XcbTrayAreaWatch() = default;

void XcbTrayAreaWatch::follow()
{
    xcb_connection_t* c = m_connection.get();
    // The server is held while the owner is asked and watched, so that it cannot end in between
    // unseen.
    xcb_grab_server(c);
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_selection), nullptr));
    m_owner = owner ? owner->owner : 0;
    if (m_owner)
        watchStructure(c, m_owner);
    xcb_ungrab_server(c);
    xcb_flush(c);
}

void XcbTrayAreaWatch::readEvents()
{
    xcb_connection_t* c = m_connection.get();
    const bool before = isAreaThere();
    for (bool again = true; again;) {
        again = false;
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            const std::uint8_t type = event->response_type & ~kSentEvent;
            if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
                again |= message->type == m_manager && message->format == 32 && message->data.data32[1] == m_selection;
            } else if (type == XCB_DESTROY_NOTIFY) {
                again |= reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == m_owner;
            }
        }
        if (xcb_connection_has_error(c)) {
            qCWarning(qmPlatform) << "lost the connection that watches the notification area";
            stop();
            return;
        }
        if (again)
            follow(); // its replies may have queued further events
    }
    if (isAreaThere() != before && m_changed)
        m_changed(isAreaThere());
}

void XcbTrayAreaWatch::stop()
{
    m_notifier.reset();
    m_connection.reset();
    m_owner = 0;
}

} // namespace qm
