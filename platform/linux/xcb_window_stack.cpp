#include "platform/linux/xcb_window_stack.h"

#include "platform/linux/x11_connection.h"
#include "platform/linux/xcb_helpers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace qm {
namespace {

// The child of the root window that holds `window` (the window itself, or a frame around it).
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window)
{
    for (int depth = 0; depth < 16 && window; ++depth) {
        XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == 0)
            return window;
        window = tree->parent;
    }
    return 0;
}

// The window an event of the root window's substructure is about and the window it was reported
// to; nothing for any other event.
struct Substructure
{
    xcb_window_t reportedTo = 0;
    xcb_window_t window = 0;
};

template <typename Event>
Substructure substructureOf(const xcb_generic_event_t* event)
{
    const auto* e = reinterpret_cast<const Event*>(event);
    return {e->event, e->window};
}

Substructure substructureOf(const xcb_generic_event_t* event)
{
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
        return substructureOf<xcb_configure_notify_event_t>(event);
    case XCB_MAP_NOTIFY:
        return substructureOf<xcb_map_notify_event_t>(event);
    case XCB_UNMAP_NOTIFY:
        return substructureOf<xcb_unmap_notify_event_t>(event);
    case XCB_CIRCULATE_NOTIFY:
        return substructureOf<xcb_circulate_notify_event_t>(event);
    case XCB_REPARENT_NOTIFY:
        return substructureOf<xcb_reparent_notify_event_t>(event);
    default:
        return {};
    }
}

} // namespace

XcbWindowStack::XcbWindowStack()
{
    xcb_connection_t* c = x11Connection();
    const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    if (!screen)
        return;
    // Other parts of the application select their own events on the root window: add ours.
    XcbReply<xcb_get_window_attributes_reply_t> root(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, screen->root), nullptr));
    if (!root)
        return;
    const std::uint32_t mask = root->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return;
    }
    m_connection = c;
    m_root = screen->root;
    m_rootMask = root->your_event_mask;
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_watching = true;
}

XcbWindowStack::~XcbWindowStack()
{
    if (!m_watching)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    // Give the root window back the events it had (when the connection is still the one we used).
    if (x11Connection() == m_connection) {
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &m_rootMask);
        xcb_flush(m_connection);
    }
}

quint64 XcbWindowStack::generation() const
{
    return m_watching ? m_generation : ++m_generation;
}

bool XcbWindowStack::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const Substructure s = substructureOf(static_cast<const xcb_generic_event_t*>(message));
    if (s.reportedTo != m_root || !m_root || s.window == m_root)
        return false;
    ++m_generation;
    // These reports come only because we asked for them; the toolkit takes a root window's
    // configure report for a change of the screens and would reread them all for each.
    return !(m_rootMask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

QList<WindowStack::Owner> XcbWindowStack::ownersAt(const QList<QPoint>& points, const QList<WId>& own) const
{
    QList<Owner> result(points.size(), Owner::Unknown);
    xcb_connection_t* c = x11Connection();
    if (!c || own.isEmpty())
        return result;
    // The first window is the asking one: without it nothing can be told.
    std::vector<xcb_window_t> ownTops;
    for (WId id : own) {
        const xcb_window_t top = id ? topLevelOf(c, static_cast<xcb_window_t>(id)) : 0;
        if (top)
            ownTops.push_back(top);
        else if (ownTops.empty())
            return result;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return result;
    XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr));
    if (!tree)
        return result;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());

    // Ask for every child's state and place at once, then collect the answers.
    std::vector<xcb_get_window_attributes_cookie_t> attrCookies;
    std::vector<xcb_get_geometry_cookie_t> geoCookies;
    for (int i = 0; i < count; ++i) {
        attrCookies.push_back(xcb_get_window_attributes(c, children[i]));
        geoCookies.push_back(xcb_get_geometry(c, children[i]));
    }
    struct Shown
    {
        xcb_window_t id;
        QRect rect;
    };
    std::vector<Shown> shown; // bottom to top
    for (int i = 0; i < count; ++i) {
        XcbReply<xcb_get_window_attributes_reply_t> attr(xcb_get_window_attributes_reply(c, attrCookies[i], nullptr));
        XcbReply<xcb_get_geometry_reply_t> geo(xcb_get_geometry_reply(c, geoCookies[i], nullptr));
        // Pop-up menus and tooltips float above everything and are left out, as always-on-top
        // windows would be.
        if (!attr || !geo || attr->map_state != XCB_MAP_STATE_VIEWABLE || attr->override_redirect ||
            attr->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geo->border_width;
        shown.push_back({children[i], QRect(geo->x, geo->y, geo->width + 2 * border, geo->height + 2 * border)});
    }
    for (int p = 0; p < points.size(); ++p) {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (it->rect.contains(points[p])) {
                const bool isOwn = std::find(ownTops.begin(), ownTops.end(), it->id) != ownTops.end();
                result[p] = isOwn ? Owner::Own : Owner::Other;
                break;
            }
        }
    }
    return result;
}

} // namespace qm
