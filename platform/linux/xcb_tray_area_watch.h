#pragma once

#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <memory>

struct xcb_connection_t;

namespace qm {

// Watches the owner of the notification area's selection _NET_SYSTEM_TRAY_S<screen> on an X
// connection of its own (so that the event masks it sets never replace the toolkit's): a manager
// that takes the selection announces itself with a MANAGER message on the root window, and one
// that ends destroys the window that owns it.
class XcbTrayAreaWatch final
{
public:
    // Tells whether an area is there now, each time that changes.
    explicit XcbTrayAreaWatch(std::function<void(bool there)> changed);
    ~XcbTrayAreaWatch();
    XcbTrayAreaWatch(const XcbTrayAreaWatch&) = delete;
    XcbTrayAreaWatch& operator=(const XcbTrayAreaWatch&) = delete;

    // False where there is no X server to watch (offscreen, Wayland).
    bool isWatching() const { return m_notifier != nullptr; }
    bool isAreaThere() const { return m_owner != 0; }

private:
    struct Disconnect
    {
        void operator()(xcb_connection_t* c) const;
    };

    void follow();
    void readEvents();
    void stop();

    std::function<void(bool)> m_changed;
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::uint32_t m_selection = 0;
    std::uint32_t m_manager = 0;
    std::uint32_t m_owner = 0; // the window that owns the selection; 0: none
};

} // namespace qm
