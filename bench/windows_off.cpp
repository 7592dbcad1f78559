// Waits until no window of a process is on the screen any more, asked of the X server: every
// window, at any depth of the tree (a tray icon lies inside the notification area's window),
// whose _NET_WM_PID is the process and whose map state is viewable. Polls about every 2 ms and
// prints the time of the first poll that found none, in microseconds since the epoch, so that a
// script can take it against its own clock. bench/start_exit.sh runs it before the exit's key.
//
//   windows_off <pid> <timeout ms>
//
// Exits 1 when a window is still on the screen at the timeout.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether a viewable window of process `pid` lies among `windows` or below them.
bool anyShown(xcb_connection_t* connection, xcb_atom_t pidAtom, uint32_t pid, const std::vector<xcb_window_t>& windows)
{
    std::vector<xcb_get_property_cookie_t> pids;
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    std::vector<xcb_query_tree_cookie_t> trees;
    for (const xcb_window_t window : windows) {
        pids.push_back(xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
        attributes.push_back(xcb_get_window_attributes(connection, window));
        trees.push_back(xcb_query_tree(connection, window));
    }
    bool shown = false;
    std::vector<xcb_window_t> below;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Reply<xcb_get_property_reply_t> owner(xcb_get_property_reply(connection, pids[i], nullptr), &std::free);
        const Reply<xcb_get_window_attributes_reply_t> state(
            xcb_get_window_attributes_reply(connection, attributes[i], nullptr), &std::free);
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, trees[i], nullptr), &std::free);
        if (owner && state && xcb_get_property_value_length(owner.get()) == 4 &&
            *static_cast<const uint32_t*>(xcb_get_property_value(owner.get())) == pid &&
            state->map_state == XCB_MAP_STATE_VIEWABLE)
            shown = true;
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            below.insert(below.end(), children, children + xcb_query_tree_children_length(tree.get()));
        }
    }
    return shown || (!below.empty() && anyShown(connection, pidAtom, pid, below));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: windows_off <pid> <timeout ms>\n");
        return 2;
    }
    const auto pid = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[2]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "windows_off: no X server\n");
        return 2;
    }
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto start = std::chrono::steady_clock::now();
    while (anyShown(connection, pidAtom, pid, {root})) {
        if (std::chrono::steady_clock::now() - start >= timeout) {
            std::fprintf(stderr, "windows_off: a window of %u is still on the screen\n", pid);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    xcb_disconnect(connection);
    return 0;
}
