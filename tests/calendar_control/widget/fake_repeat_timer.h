#pragma once

#include "calendar_control/widget/repeat_timer.h"

namespace qm::test {

// A repeat timer that ticks only when the test says so.
class FakeRepeatTimer final : public selvane::RepeatTimer
{
public:
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // One period elapsed: the handler runs if the timer is active.
    void tick()
    {
        if (m_active)
            fire();
    }

private:
    bool m_active = false;
};

} // namespace qm::test
