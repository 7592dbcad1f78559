#pragma once

#include "alarm_engine.h"

#include <QObject>

namespace qm {

class pClock;

// Runs the alarm engine on the alarm panel's 100 ms timer: every tick reads the pages as they
// stand, shows the clock label and the two sprite frames, and unticks the one-shot alarm that
// fired (the "after N minutes" box through its click, which records the time of day again).
class AlarmEngineDriver final : public QObject
{
    Q_OBJECT
public:
    // `panel` and `engine` must outlive the driver.
    AlarmEngineDriver(pClock& panel, AlarmEngine& engine, QObject* parent = nullptr);

    // One tick, as the timer runs it.
    AlarmTick tick();

private:
    pClock& m_panel;
    AlarmEngine& m_engine;
};

} // namespace qm
