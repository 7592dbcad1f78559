#pragma once

#include "platform/desktop_idle.h"

#include <cstdint>

struct xcb_connection_t;

namespace qm {

// The desktop's idle time from the X server's screen-saver extension (MIT-SCREEN-SAVER): the
// time since the last input of any device, to whichever program it went. Input the server makes
// up for a test (XTEST) counts; events one program sends another do not. None without an X
// display (offscreen, Wayland), on a server without the extension, and under XWayland.
class XcbDesktopIdle final : public DesktopIdle
{
public:
    // Looks at the application's X connection once; needs the application object.
    XcbDesktopIdle();
    std::optional<std::chrono::milliseconds> idleTime() override;

private:
    xcb_connection_t* m_connection = nullptr; // null: no idle time to be had
    std::uint32_t m_root = 0;
};

} // namespace qm
