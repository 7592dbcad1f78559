#include "leisure/wheel/wheel_game.h"

#include <utility>

namespace qm {

WheelGame::WheelGame(PictureFolder cards, Random& random, QObject* parent)
    : QObject(parent)
    , m_random(random)
    , m_deck(std::move(cards), random)
{
}

void WheelGame::startSpin()
{
    if (!m_spin.spinEnabled())
        return;
    m_spin.start(m_random);
    emit soundsRequested({QStringLiteral("V06"), QStringLiteral("V07"), QStringLiteral("V08"), QStringLiteral("V06")});
    emit changed();
}

void WheelGame::spinTick()
{
    if (!m_spin.spinTimerOn())
        return;
    if (m_spin.tick(m_random))
        emit soundsRequested({QStringLiteral("V12")});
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
        emit soundsRequested({QStringLiteral("V09")});
    emit changed();
}

void WheelGame::shuffle(bool turnMiddle)
{
    m_deck.shuffle(turnMiddle);
    emit changed();
}

} // namespace qm
