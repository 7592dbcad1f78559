#pragma once

#include <QTimer>

#include <functional>

namespace qm::selvane {

// The auto-repeat timer of the navigation arrows: calls its handler every 100 ms while active.
// Tests hand the control a fake that ticks on demand.
class RepeatTimer
{
public:
    virtual ~RepeatTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void fire()
    {
        if (m_handler)
            m_handler();
    }

private:
    std::function<void()> m_handler;
};

class QtRepeatTimer final : public RepeatTimer
{
public:
    static constexpr int kIntervalMs = 100;

    QtRepeatTimer()
    {
        m_timer.setInterval(kIntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace qm::selvane
