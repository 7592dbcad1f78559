#include "shell/after_first_paint.h"

#include <QEvent>
#include <QWidget>

namespace qm {

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> step, int latestMs)
    : QObject(&window)
    , m_window(window)
    , m_step(std::move(step))
{
    m_window.installEventFilter(this);
    m_latest.setSingleShot(true);
    m_latest.setInterval(latestMs);
    connect(&m_latest, &QTimer::timeout, this, &AfterFirstPaint::runNow);
    m_latest.start();
}

void AfterFirstPaint::runNow()
{
    if (m_done)
        return;
    m_done = true;
    m_latest.stop();
    m_window.removeEventFilter(this);
    m_step();
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_painted && watched == &m_window && event->type() == QEvent::Paint) {
        m_painted = true;
        // The picture is flushed to the screen when this paint is through: run just after.
        QTimer::singleShot(0, this, &AfterFirstPaint::runNow);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qm
