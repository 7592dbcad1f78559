#include "shell/first_paint_report.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace qm {
namespace {

long long epochMicroseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

long long processorMicroseconds()
{
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0)
        return -1;
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

} // namespace

bool FirstPaintReport::wanted()
{
    return qEnvironmentVariableIsSet("QM_REPORT_FIRST_PAINT");
}

void FirstPaintReport::mark(const char* name)
{
    static const bool marks = qEnvironmentVariableIntValue("QM_REPORT_FIRST_PAINT") == 2;
    if (!marks)
        return;
    std::fprintf(stderr, "start-mark %s %lld %lld\n", name, epochMicroseconds(), processorMicroseconds());
    std::fflush(stderr);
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
            mark("first-paint");
            std::fprintf(stderr, "first-paint %lld\n", epochMicroseconds());
            std::fflush(stderr);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qm
