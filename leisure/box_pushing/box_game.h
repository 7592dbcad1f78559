#pragma once

#include "leisure/box_pushing/box_board.h"
#include "leisure/box_pushing/box_level.h"
#include "leisure/timed_round.h"

#include <QObject>
#include <QStringList>

#include <array>

namespace qm {

class LeisureStore;
class MessageBoxService;
class Random;
class StatsColumn;

// One visit of the box-pushing window, without widgets: the level start with its fee, the
// player's moves, the level clock, the end of a level with its reward and the one-time bonus for
// clearing all levels. The running figures live in the centre's statistics column (xTLab 0 total,
// 2 levels cleared, 3 current level, 4 steps, 5 contribution, 6 title). Which levels may be
// started and whether a clear is a first clear are read from the stored record in the same step,
// never from a label. Each fee and each level end is one write of records 21 and 25. The window
// runs the 100 ms clock while clockRunning(); tests call tick() directly.
class BoxGame final : public QObject
{
    Q_OBJECT
public:
    static constexpr int Slots = 9; // box and goal images
    static constexpr int BonusCoins = 600;

    // The references must outlive the game.
    BoxGame(const BoxLevelTable& levels,
            Random& random,
            LeisureStore& store,
            StatsColumn& column,
            MessageBoxService& messages,
            QObject* parent = nullptr);

    // Button 1, 下一关: the level after the current one, when the current one was ever cleared
    // (or none was started yet) and it is not the last.
    void nextLevel();
    // Button 2, 开 始 (and Enter in the level box): the level in the box, when it may be started.
    void startTyped();
    // The level box: its text as typed (digits only; the window filters keys and paste).
    void setLevelText(const QString& text);
    // The box lost the focus or Enter was pressed: 0 or less (or nothing) becomes "1".
    void settleLevelText();
    // Enter in the level box.
    void enter();

    // Arrow keys and arrow buttons: 0 left, 1 right, 2 up, 3 down.
    void move(int d);
    // One tenth of a second of the level clock.
    void tick();

    const BoxBoard& board() const { return m_board; }
    const BoxLevelTable& levels() const { return m_levels; }
    bool coverShown() const { return m_cover; }
    bool boardEnabled() const { return m_boardEnabled; }
    bool clockRunning() const { return m_round.running(); }
    bool certificateShown() const { return m_certificate; }
    int level() const { return m_level; } // 0 before the first start
    int timeLeft() const { return m_round.timeLeft(); }
    int wallPicture() const { return box_band::wallPicture(m_level); }
    // The goal picture (7 or 8) of goal k.
    int goalPicture(int k) const { return m_goalPictures.at(static_cast<std::size_t>(k)); }
    QString levelText() const { return m_levelText; }
    QString statusText() const { return m_status; } // xLab(2)
    QString timeText() const { return m_round.text(); } // xtmLab
    QString positionText() const { return m_position; } // xLab(1)
    static QString countText(); // xLab(8): "[共52关]"

signals:
    void changed();
    // The game sounds to play (the game windows' one sound path): "V01" a step, "V05" a push,
    // "V02" time out, "V04" a cleared level.
    void soundsRequested(const QStringList& names);

private:
    // The stored count of cleared levels (0-52), or -1 when the record cannot be read (told).
    int storedCleared();
    void startLevel(int n);
    void endLevel(bool cleared);

    const BoxLevelTable& m_levels;
    Random& m_random;
    LeisureStore& m_store;
    StatsColumn& m_column;
    MessageBoxService& m_messages;

    BoxBoard m_board;
    std::array<int, Slots> m_goalPictures{};
    bool m_cover = true;
    bool m_boardEnabled = false;
    bool m_certificate = false;
    int m_level = 0;
    QString m_levelText = QStringLiteral("1");
    QString m_status = QStringLiteral("Ready Go!");
    TimedRound m_round{QStringLiteral("0分0秒")}; // the level clock
    QString m_position = QStringLiteral("X=0,Y=0");
};

} // namespace qm
