#include "reminders/forms/alarm_panel_driver.h"

#include "platform/automation.h"
#include "platform/clock.h"
#include "reminders/event_list_painter.h"
#include "reminders/forms/p_clock.h"
#include "shell/common/dates/lunar_date.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/image_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

namespace qm {
namespace {

// The one-shot alarms untick their box the way a click does, so the box's own click action runs,
// also while the panel is shut off behind the password prompt (a disabled box takes no click).
void untick(QCheckBox* box)
{
    if (!box || !box->isChecked())
        return;
    box->setChecked(false);
    emit box->clicked(false);
}

} // namespace

AlarmPanelDriver::AlarmPanelDriver(const AppPaths& paths,
                                   const Clock& clock,
                                   AlarmSoundQueue& queue,
                                   automation::Dispatch& calendar,
                                   NoticeSink& notices,
                                   Random& random)
    : m_sounds(paths, queue, clock)
    , m_refresh(
          paths, clock, m_sounds, [&calendar](QDate date) { return chineseDate(calendar, date); }, random)
    , m_engine(clock, m_sounds, notices)
{
}

AlarmPanelDriver::~AlarmPanelDriver()
{
    QObject::disconnect(m_timer);
    QObject::disconnect(m_outdated);
}

void AlarmPanelDriver::attach(pClock& panel)
{
    QObject::disconnect(m_timer);
    QObject::disconnect(m_outdated);
    m_panel = &panel;
    m_outdated = QObject::connect(&panel, &pClock::eventListOutdated, &panel, [this] { cGetJieri(); });
    m_timer = QObject::connect(panel.cTimer1(), &QTimer::timeout, &panel, [this] { tick(); });
}

void AlarmPanelDriver::cGetJieri()
{
    if (!m_panel)
        return;
    const EventListRefresh::Result result = m_refresh.rebuild(m_panel->settings());
    m_panel->cvLab(1)->setText(result.list.dateLine);
    m_panel->clbPic()->setPixmap(
        QPixmap::fromImage(EventListPainter::render(result.list, result.background, pixelFont(FontName::Song, 12))));
}

void AlarmPanelDriver::cbnGoGo(int index)
{
    if (m_panel)
        m_panel->cbnGoGo(index);
}

const QPixmap& AlarmPanelDriver::animationFrame(int index)
{
    QPixmap& kept = m_frames[index];
    if (kept.isNull())
        kept = ImageList::gImgLst(index);
    return kept;
}

void AlarmPanelDriver::tick()
{
    if (!m_panel)
        return;
    const AlarmTick t = m_engine.tick(m_panel->settings());
    // Labels and pictures are set only when they change. The clock label is kept current (a
    // hidden label does not paint); the animations step only while the panel is on the screen.
    LiveLabel* clockLabel = m_panel->ctvLab();
    if (clockLabel->text() != t.clockText)
        clockLabel->setText(t.clockText);
    if (m_panel->isVisible() && !m_panel->window()->isMinimized()) {
        // A frame that cannot be had keeps the picture shown.
        for (const auto& [box, frame] : {std::pair{0, t.firstFrame}, std::pair{1, t.secondFrame}}) {
            const QPixmap& picture = animationFrame(frame);
            AnimationLabel* label = m_panel->cbPic(box);
            if (!picture.isNull() && label->pixmap().cacheKey() != picture.cacheKey())
                label->showFrame(picture);
        }
    }
    if (t.untickOnce)
        untick(m_panel->csChk(5));
    if (t.untickAt)
        untick(m_panel->csChk(6));
}

} // namespace qm
