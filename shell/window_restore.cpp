#include "shell/window_restore.h"

#include "shell/own_windows.h"

#include <QWidget>
#include <QWindow>

namespace qm {
namespace {

constexpr int LookInterval = 100; // ms
constexpr int Looks = 20; // how long to wait for the window manager: 2 s
constexpr int Restores = 3; // how often to restore a window that came back minimised

} // namespace

WindowRestore::WindowRestore(QWidget& window)
    : m_window(window)
{
    m_check.setInterval(LookInterval);
    connect(&m_check, &QTimer::timeout, this, &WindowRestore::check);
}

void WindowRestore::restore()
{
    QWidget& w = m_window;
    if (QWindow* handle = w.windowHandle(); handle && !w.isVisible()) {
        // Asked of the native window itself: the widget's own record of the state may be stale.
        handle->setWindowStates(Qt::WindowMinimized);
        handle->setWindowStates(Qt::WindowNoState);
    }
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.showNormal();
    raiseAndActivate();
    m_looksLeft = Looks;
    m_restoresLeft = Restores;
    m_check.start();
}

void WindowRestore::check()
{
    QWidget& w = m_window;
    const QWindow* handle = w.windowHandle();
    // Hidden meanwhile (or never made native): nothing to wait for.
    if (!w.isVisible() || !handle || --m_looksLeft < 0) {
        m_check.stop();
        return;
    }
    if (w.isMinimized() || (handle->windowStates() & Qt::WindowMinimized)) {
        if (m_restoresLeft-- > 0) {
            w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
            w.showNormal();
            raiseAndActivate();
        }
        return;
    }
    if (handle->isExposed()) {
        // Shown: raised once more, as the window manager may have placed it below another window
        // while it was still minimised.
        raiseAndActivate();
        m_check.stop();
    }
}

void WindowRestore::raiseAndActivate()
{
    OwnWindows::raiseBelowStayOnTop(m_window);
    m_window.activateWindow();
}

} // namespace qm
