/*
 * Carries each timeout of the panel's timer through the engine and back: the settings go in, and
 * the returned AlarmTick decides the clock text, the two pictures and which boxes are cleared.
 */
#include "alarm_engine_driver.h"

#include "image_list.h"
#include "p_clock.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

namespace qm {

AlarmEngineDriver::AlarmEngineDriver(pClock& panel, AlarmEngine& engine, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
    , m_engine(engine)
{
    connect(m_panel.cTimer1(), &QTimer::timeout, this, [this] { tick(); });
}

AlarmTick AlarmEngineDriver::tick()
{
    const AlarmTick t = m_engine.tick(m_panel.settings());
    m_panel.ctvLab()->setText(t.clockText);
    // A frame that cannot be loaded leaves the picture shown before.
    if (const QPixmap frame = ImageList::gImgLst(t.firstFrame); !frame.isNull())
        m_panel.cbPic(0)->setPixmap(frame);
    if (const QPixmap frame = ImageList::gImgLst(t.secondFrame); !frame.isNull())
        m_panel.cbPic(1)->setPixmap(frame);
    // click() toggles, so the state is tested first: on a box already clear it would set the tick
    // instead.
    if (t.untickOnce && m_panel.csChk(5)->isChecked())
        m_panel.csChk(5)->click();
    if (t.untickAt)
        m_panel.csChk(6)->setChecked(false);
    return t;
}

} // namespace qm
