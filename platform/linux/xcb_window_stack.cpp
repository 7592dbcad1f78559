#include "platform/linux/xcb_window_stack.h"

#include <QGuiApplication>
#include <QRect>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace qm {
namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* x11Connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

// The child of the root window that holds `window` (the window itself, or a frame around it).
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window)
{
    for (int depth = 0; depth < 16 && window; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == 0)
            return window;
        window = tree->parent;
    }
    return 0;
}

} // namespace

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
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr));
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
        Reply<xcb_get_window_attributes_reply_t> attr(xcb_get_window_attributes_reply(c, attrCookies[i], nullptr));
        Reply<xcb_get_geometry_reply_t> geo(xcb_get_geometry_reply(c, geoCookies[i], nullptr));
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
