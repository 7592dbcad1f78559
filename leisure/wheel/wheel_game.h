#pragma once

#include "leisure/wheel/card_deck.h"
#include "leisure/wheel/wheel_spin.h"

#include <QObject>
#include <QStringList>

namespace qm {

class Random;

// One visit of the wheel of chores (game 4), without widgets: the wheel and the cards side by
// side and their sounds. It keeps no score and stores nothing; the window runs its timers and the
// way out. Sounds are asked for by soundsRequested(): V06, V07, V08, V06 when a spin starts, V12
// when it stops, V09 when the player turns a card while the wheel stands. The window mirrors it
// after every changed().
class WheelGame final : public QObject
{
    Q_OBJECT
public:
    // `random` must outlive the game.
    WheelGame(PictureFolder cards, Random& random, QObject* parent = nullptr);

    // The spin button: a spin, unless one runs.
    void startSpin();
    // The timers' ticks.
    void spinTick();
    void blinkTick();
    // The cards: the pointer over or off card i, a mouse button released on it.
    void hoverCard(int card, bool inside);
    void releaseCard(int card);
    // "[洗牌]", with the state of "自动翻中牌".
    void shuffle(bool turnMiddle);

    const WheelSpin& spin() const { return m_spin; }
    const CardDeck& deck() const { return m_deck; }

signals:
    void changed();
    // The game sounds to play (the game windows' one sound path); the latest request replaces
    // what plays.
    void soundsRequested(const QStringList& names);

private:
    Random& m_random;
    WheelSpin m_spin;
    CardDeck m_deck;
};

} // namespace qm
