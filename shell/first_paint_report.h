#pragma once

#include <QObject>

class QWidget;

namespace qm {

// For start-up measurements: once the watched window has painted for the first time (and the
// paint has gone to the screen), writes "first-paint <microseconds since the epoch>" to the
// standard error. Installed only when QM_REPORT_FIRST_PAINT is set.
class FirstPaintReport final : public QObject
{
    Q_OBJECT
public:
    static bool wanted();
    explicit FirstPaintReport(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    bool m_done = false;
};

} // namespace qm
