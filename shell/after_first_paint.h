#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace qm {

// Runs a step once, just after the watched window has painted for the first time (when the
// picture has gone to the screen), so a window can be shown before the work its first picture
// does not need. When no paint comes within `latestMs` (a window the system never exposes), the
// step runs then all the same. runNow() runs it at once if it has not run yet.
class AfterFirstPaint final : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultLatestMs = 1000;

    AfterFirstPaint(QWidget& window, std::function<void()> step, int latestMs = DefaultLatestMs);

    void runNow();
    bool done() const { return m_done; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<void()> m_step;
    QTimer m_latest;
    bool m_painted = false;
    bool m_done = false;
};

} // namespace qm
