#include "leisure/wheel/wheel_game.h"

#include "shell/common/sound/sound_files.h"
#include "shell/common/sound/sound_queue.h"

namespace qm {

WheelGame::WheelGame(PictureFolder cards,
                     Random& random,
                     GameSoundQueue* sounds,
                     const AppPaths& paths,
                     std::function<void()> leave,
                     QObject* parent)
    : QObject(parent)
    , m_random(random)
    , m_sounds(sounds)
    , m_paths(paths)
    , m_leave(std::move(leave))
    , m_deck(std::move(cards), random)
{
}

void WheelGame::goGo(int index)
{
    if (index == 0) {
        // Each step runs whatever the one before did; the timers go with the window.
        if (m_leave)
            m_leave();
        if (m_sounds)
            m_sounds->clear();
        return;
    }
    if (index != 1 || !m_spin.spinEnabled())
        return;
    m_spin.start(m_random);
    play({QStringLiteral("V06"), QStringLiteral("V07"), QStringLiteral("V08"), QStringLiteral("V06")});
    emit changed();
}

void WheelGame::spinTick()
{
    if (!m_spin.spinTimerOn())
        return;
    if (m_spin.tick(m_random))
        play({QStringLiteral("V12")});
    emit changed();
}

void WheelGame::blinkTick()
{
    if (!m_spin.blinkTimerOn())
        return;
    m_spin.blink();
    emit changed();
}

void WheelGame::hoverCard(int card, bool inside)
{
    if (!m_deck.enabled(card))
        return;
    m_deck.hover(card, inside);
    emit changed();
}

void WheelGame::releaseCard(int card)
{
    if (!m_deck.turn(card))
        return;
    if (m_spin.spinEnabled())
        play({QStringLiteral("V09")});
    emit changed();
}

void WheelGame::shuffle(bool turnMiddle)
{
    m_deck.shuffle(turnMiddle);
    emit changed();
}

void WheelGame::play(const QStringList& names)
{
    if (!m_sounds)
        return;
    m_sounds->start(sound_files::gameSounds(m_paths, names));
}

} // namespace qm
