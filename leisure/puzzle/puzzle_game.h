#pragma once

#include "leisure/cycle_draw.h"
#include "leisure/puzzle/puzzle_board.h"
#include "leisure/puzzle/puzzle_pictures.h"
#include "leisure/timed_round.h"

#include <QImage>
#include <QObject>
#include <QStringList>

namespace qm {

class LeisureStore;
class MessageBoxService;
class Random;
class StatsColumn;

// One visit of the sliding-puzzle window, without widgets: rounds with their entry fee and
// picture draw, the options, the moves, the round clock, the rating and the stored result. The
// running figures live in the centre's statistics column (xTLab 0 total, 2 solved, 3 round of
// this visit, 4 moves, 5 contribution, 6 title). A round's picture is drawn and loaded before its
// fee; the fee and each result are one write of the records they change. The window runs the
// 100 ms clock while clockRunning(); tests call tick() directly.
class PuzzleGame final : public QObject
{
    Q_OBJECT
public:
    static constexpr int Fee = 50;
    static constexpr int RoundTenths = 6000;
    enum class Face { None = 0, Flower = 1, Applause = 2, Tomato = 3, Question = 4 };
    enum Option { Grid = 0, Sound = 1, Pause = 2 };

    // The references must outlive the game. Reads the stored counts (record 24).
    PuzzleGame(PuzzlePictures pictures,
               Random& random,
               LeisureStore& store,
               StatsColumn& column,
               MessageBoxService& messages,
               QObject* parent = nullptr);

    // Button 2, start: the first round of a new picture cycle.
    void start();
    // Button 1, next picture: a new round with the next picture of the cycle.
    void nextPicture();
    // A click on option box `option`, which now shows `ticked`. A refused pause takes its tick
    // back.
    void setOption(int option, bool ticked);
    // Arrow keys: Left 1, Right 0, Up 3, Down 2 (the piece moves in the arrow's direction).
    void arrow(int d);
    // A left click on the board at board pixel (x, y).
    void boardClick(int x, int y);
    // A left click on the spare cell.
    void spareClick();
    // One tenth of a second of the round clock.
    void tick();

    const PuzzleBoard& board() const { return m_board; }
    const PuzzlePictures& pictures() const { return m_pictures; }
    const QImage& preview() const { return m_preview; }
    int picture() const { return m_picture; } // the round's picture number, -1 before
    bool boardCover() const { return m_boardCover; }
    bool previewCover() const { return m_previewCover; }
    bool startEnabled() const { return m_startEnabled; }
    bool nextEnabled() const { return m_nextEnabled; }
    bool boardEnabled() const { return m_boardEnabled; }
    bool clockRunning() const { return m_round.running(); }
    bool option(int option) const { return m_options[static_cast<std::size_t>(option)]; }
    bool playing() const { return !m_startEnabled && m_boardEnabled && !m_options[Pause]; }
    int timeLeft() const { return m_round.timeLeft(); }
    Face face() const { return m_face; }
    QString status(int i) const { return m_status[static_cast<std::size_t>(i)]; } // xbyLab(0), (1)
    QString timeText() const { return m_round.text(); } // xtmLab
    QString blankText() const { return m_blankText; } // xLab(2)
    QString countsText(int i) const; // xLab(9), (10), (11)
    QString pictureCountText() const; // xLab(3): "[共N张图]"

    // For tests: the board as a round would have it.
    PuzzleBoard& boardForTest() { return m_board; }

signals:
    void changed();
    // The game sounds to play (the game windows' one sound path), while the sound option is on:
    // "V01" a move, "V02" lost on time, "V03" a slow solve, "V04" a good solve.
    void soundsRequested(const QStringList& names);

private:
    void begin(bool fromStart);
    void moveTile(int d);
    void endRound(bool solved);
    void sound(const QString& name);

    PuzzlePictures m_pictures;
    Random& m_random;
    LeisureStore& m_store;
    StatsColumn& m_column;
    MessageBoxService& m_messages;

    PuzzleBoard m_board;
    CycleDraw m_draw;
    QImage m_preview;
    int m_picture = -1;
    std::array<qint64, 3> m_counts{}; // flowers, applause, tomatoes
    std::array<bool, 3> m_options{true, true, false};
    bool m_boardCover = true;
    bool m_previewCover = true;
    bool m_startEnabled = true;
    bool m_nextEnabled = false;
    bool m_boardEnabled = true;
    Face m_face = Face::None;
    std::array<QString, 2> m_status{QStringLiteral("拼图、拼途"), QStringLiteral("拼出好前途")};
    TimedRound m_round{QStringLiteral("10分00秒")}; // the round clock
    QString m_blankText = QStringLiteral("X=5,Y=4");
};

} // namespace qm
