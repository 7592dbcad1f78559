#pragma once

#include "platform/desktop_idle.h"

namespace qm {

// A desktop whose idle time the test sets: `idle` is what every read gives (none: the desktop's
// idle time cannot be told). `reads` counts the reads.
class FakeDesktopIdle final : public DesktopIdle
{
public:
    std::optional<std::chrono::milliseconds> idleTime() override
    {
        ++reads;
        return idle;
    }

    std::optional<std::chrono::milliseconds> idle = std::chrono::milliseconds(0);
    int reads = 0;
};

} // namespace qm
