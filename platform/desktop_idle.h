#pragma once

#include <chrono>
#include <optional>

namespace qm {

// How long the whole desktop has been left alone: the time since the user's last key, button,
// pointer move or wheel turn, whichever program it went to, as the display server counts it.
// Where the server cannot tell it for every program (no X display, a server without the
// screen-saver extension, XWayland, which sees only the input to X programs) there is none, and
// only a program's own input tells of the user.
class DesktopIdle
{
public:
    virtual ~DesktopIdle() = default;
    // The time since the last input to any program; none where it cannot be told.
    virtual std::optional<std::chrono::milliseconds> idleTime() = 0;
};

} // namespace qm
