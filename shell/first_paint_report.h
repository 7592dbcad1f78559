#pragma once

#include <QObject>

class QWidget;

namespace qm {

// For start-up measurements: once the watched window has painted for the first time (and the
// paint has gone to the screen), writes "first-paint <microseconds since the epoch>" to the
// standard error. Installed only when QM_REPORT_FIRST_PAINT is set.
//
// With QM_REPORT_FIRST_PAINT=2 the start routine also writes named marks on the way, one line
// each: "start-mark <name> <microseconds since the epoch> <processor time of the process in
// microseconds>". Written straight to the standard error, never through Qt's message handler, so
// a message pattern cannot change the lines.
class FirstPaintReport final : public QObject
{
    Q_OBJECT
public:
    static bool wanted();
    // Writes the mark `name` when QM_REPORT_FIRST_PAINT=2; otherwise does nothing.
    static void mark(const char* name);
    explicit FirstPaintReport(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    bool m_done = false;
};

} // namespace qm
