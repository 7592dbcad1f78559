#include "shell/first_paint_report.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace qm {

bool FirstPaintReport::wanted()
{
    return qEnvironmentVariableIsSet("QM_REPORT_FIRST_PAINT");
}

FirstPaintReport::FirstPaintReport(QWidget& window)
    : QObject(&window)
    , m_window(window)
{
    m_window.installEventFilter(this);
}

bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_done && watched == &m_window && event->type() == QEvent::Paint) {
        m_done = true;
        // The painted picture reaches the screen when this event is through: report just after.
        QTimer::singleShot(0, this, [] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr,
                         "first-paint %lld\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::fflush(stderr);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qm
