#pragma once

#include "shell/notice_countdown.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace qm {

class Clock;

// The notice window: a small always-on-top window at the bottom-right corner of the screen,
// above the taskbar, showing a date line and a message for 30 seconds. A request with the timed
// shutdown's message (re)starts the 30 seconds and switches the computer off at their end instead
// of only closing; an alarm arriving meanwhile shows its lines but leaves the shutdown pending.
class InfoFrm final : public QWidget
{
    Q_OBJECT
public:
    explicit InfoFrm(const Clock& clock, QWidget* parent = nullptr);

    // A notice: shown and placed when not yet shown (a full countdown), else the two lines
    // change and the running countdown goes on; the shutdown's message restarts it.
    void request(const QString& dateLine, const QString& message);

    // One 100 ms step of the countdown (the timer's tick).
    void tick();

    QLabel* ifLab(int i) const { return i == 0 ? m_ifLab0 : m_ifLab1; }
    QLabel* secondsLabel() const { return m_seconds; }
    QTimer& Timer1() { return m_timer; }
    const NoticeCountdown& countdown() const { return m_countdown; }

    // The date line of a day: "m月d日 星期x".
    static QString dateLine(const QDate& date);

signals:
    // "今日事件列表" was clicked: open the alarm panel's list of today's events.
    void eventListClicked();
    // The shutdown notice has counted down (the window is closed by then).
    void shutdownDue();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void unload();

    const Clock& m_clock;
    NoticeCountdown m_countdown;
    QTimer m_timer;
    QLabel* m_ifLab0;
    QLabel* m_ifLab1;
    QLabel* m_seconds;
    QLabel* m_xlLab;
};

} // namespace qm
