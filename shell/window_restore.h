#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace qm {

// Brings a top-level window back: shown, not minimised, raised and active, also under a window
// manager that answers late.
//
// Qt learns a window's minimised state from the window manager's answers, after the fact. A
// window minimised and hidden at once (the hide to the tray does both) can be recorded as "not
// minimised" while the window still carries the "start iconic" hint of the minimise; showing it
// then changes no state, the hint stays, and the window manager maps the window minimised. So a
// hidden window passes through the minimised state first (which makes Qt send the "start normal"
// hint as it maps the window), and the window is looked at again every 100 ms until the window
// manager has shown it: while it is reported minimised it is restored again, a few times at most.
class WindowRestore final : public QObject
{
    Q_OBJECT
public:
    explicit WindowRestore(QWidget& window);

    void restore();
    // The program minimises or hides the window itself (the window manager's close right after a
    // restore, the title bar's buttons): the last restore stops waiting, so that the window
    // manager's "minimised" answer to this is not taken for a late answer to the restore.
    void giveWay() { m_check.stop(); }
    // Whether the last restore is still waiting for the window manager.
    bool checking() const { return m_check.isActive(); }

private:
    void check();
    void raiseAndActivate();

    QWidget& m_window;
    QTimer m_check;
    int m_looksLeft = 0;
    int m_restoresLeft = 0;
};

} // namespace qm
