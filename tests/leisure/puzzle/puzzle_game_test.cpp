#include "leisure/leisure_store.h"
#include "leisure/puzzle/puzzle_board.h"
#include "leisure/puzzle/puzzle_game.h"
#include "leisure/puzzle/puzzle_pictures.h"
#include "leisure/stats_column.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "tests/leisure/record_bytes.h"
#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

enum { Right = PuzzleBoard::Right, Left = PuzzleBoard::Left, Down = PuzzleBoard::Down, Up = PuzzleBoard::Up };

// A solved board with the blank walked to (col, row) by allowed moves.
PuzzleBoard boardWithBlankAt(QPoint blank)
{
    PuzzleBoard board;
    board.solve();
    if (blank == PuzzleBoard::Spare)
        return board;
    board.move(Right);
    for (int r = 3; r > blank.y(); --r)
        board.move(Down);
    for (int c = 3; c > blank.x(); --c)
        board.move(Right);
    return board;
}

TEST(PuzzleBoard, TheMoveTableOverEveryBlankPosition)
{
    QList<QPoint> blanks{PuzzleBoard::Spare};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            blanks.append({c, r});
    for (const QPoint& blank : blanks) {
        const bool spare = blank == PuzzleBoard::Spare;
        for (int d = 0; d < 4; ++d) {
            PuzzleBoard board = boardWithBlankAt(blank);
            ASSERT_EQ(board.blank(), blank);
            const PuzzleBoard before = board;
            bool allowed = false;
            QPoint newBlank;
            switch (d) {
            case Right:
                allowed = spare || blank.x() >= 1;
                newBlank = spare ? QPoint(3, 3) : blank - QPoint(1, 0);
                break;
            case Left:
                allowed = !spare && (blank.x() <= 2 || blank == QPoint(3, 3));
                newBlank = blank == QPoint(3, 3) ? PuzzleBoard::Spare : blank + QPoint(1, 0);
                break;
            case Down:
                allowed = !spare && blank.y() >= 1;
                newBlank = blank - QPoint(0, 1);
                break;
            default:
                allowed = !spare && blank.y() <= 2;
                newBlank = blank + QPoint(0, 1);
                break;
            }
            const QPoint received = board.move(d);
            if (!allowed) {
                EXPECT_EQ(received, QPoint(-1, -1)) << blank.x() << "," << blank.y() << " d " << d;
                EXPECT_EQ(board.blank(), blank);
                for (int c = 0; c < 4; ++c)
                    for (int r = 0; r < 4; ++r)
                        EXPECT_EQ(board.cell(c, r), before.cell(c, r));
                continue;
            }
            EXPECT_EQ(board.blank(), newBlank) << blank.x() << "," << blank.y() << " d " << d;
            if (spare) {
                EXPECT_EQ(received, PuzzleBoard::Spare); // piece 33 goes to the spare cell
            } else if (newBlank == PuzzleBoard::Spare) {
                EXPECT_EQ(received, QPoint(3, 3));
                EXPECT_EQ(board.cell(3, 3), QStringLiteral("33"));
            } else {
                EXPECT_EQ(received, blank);
                EXPECT_EQ(board.cell(blank.x(), blank.y()), before.cell(newBlank.x(), newBlank.y()));
            }
        }
    }
}

TEST(PuzzleBoard, ClicksSlideTheNeighbourIntoTheBlank)
{
    const PuzzleBoard board = boardWithBlankAt({1, 1});
    struct Case
    {
        QPoint cell;
        int d;
    };
    const Case cases[] = {{{1, 0}, Down},
                          {{1, 2}, Up},
                          {{0, 1}, Right},
                          {{2, 1}, Left},
                          {{1, 1}, -1},
                          {{0, 0}, -1},
                          {{2, 2}, -1},
                          {{1, 3}, -1},
                          {{3, 1}, -1}};
    for (const Case& c : cases) {
        // Anywhere inside the cell, edges included.
        for (QPoint in : {QPoint(0, 0), QPoint(59, 77), QPoint(30, 40)})
            EXPECT_EQ(board.directionForClick(60 * c.cell.x() + in.x(), 78 * c.cell.y() + in.y()), c.d)
                << c.cell.x() << "," << c.cell.y();
    }
    const PuzzleBoard spare = boardWithBlankAt(PuzzleBoard::Spare);
    EXPECT_EQ(spare.directionForClick(200, 250), Right); // (3, 3) slides into the spare cell
    EXPECT_EQ(spare.directionForClick(200, 170), -1);
    EXPECT_EQ(spare.directionForClick(130, 250), -1);
}

// A scripted stream of draws spread over [0, 1).
class Lcg final : public Random
{
public:
    explicit Lcg(unsigned seed)
        : m_state(seed)
    {
    }
    double uniform() override
    {
        m_state = m_state * 1103515245u + 12345u;
        ++taken;
        return static_cast<double>((m_state >> 8) & 0xFFFF) / 65536.0;
    }
    int taken = 0;

private:
    unsigned m_state;
};

TEST(PuzzleBoard, TheShuffleTakes200DrawsAndStaysSolvable)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        PuzzleBoard board;
        board.solve();
        Lcg random(seed);
        board.shuffle(random);
        EXPECT_EQ(random.taken, 200);

        // The moves the shuffle made, found again from the same draws.
        PuzzleBoard replay;
        replay.solve();
        Lcg again(seed);
        QList<int> made;
        for (int i = 0; i < 200; ++i) {
            const int d = again.below(4);
            if (replay.move(d).x() >= 0)
                made.append(d);
        }
        ASSERT_EQ(replay.blank(), board.blank());

        // Pieces: "33" waits in the spare cell exactly while the blank is on the board.
        std::set<QString> shown;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (QPoint(c, r) != board.blank())
                    shown.insert(board.cell(c, r));
        if (board.blankInSpare()) {
            EXPECT_EQ(board.cell(3, 3), QStringLiteral("33"));
            EXPECT_EQ(shown.size(), 16u);
        } else {
            EXPECT_EQ(shown.size(), 15u);
            EXPECT_EQ(shown.count(QStringLiteral("33")), 0u);
        }
        EXPECT_EQ(board.blankText(), QStringLiteral("X=%1,Y=%2").arg(board.blank().x() + 1).arg(board.blank().y() + 1));

        for (qsizetype i = made.size() - 1; i >= 0; --i) {
            const int d = made.at(i);
            ASSERT_GE(board.move(d ^ 1).x(), 0); // 0 <-> 1, 2 <-> 3
        }
        EXPECT_TRUE(board.solved()) << seed;
    }
}

class PuzzleGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("qmpt")));
        store = std::make_unique<LeisureStore>(path());
    }
    QString folder() const { return dir.filePath(QStringLiteral("qmpt")); }
    QString path() const { return dir.filePath(QStringLiteral("msado32.qrs")); }
    // Picture i: one colour per picture, PNG data under the puzzle's suffix.
    void addPictures(int n, QSize size = {240, 312})
    {
        for (int i = 0; i < n; ++i) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 25 % 360, 200, 200));
            ASSERT_TRUE(
                image.save(QDir(folder()).filePath(QStringLiteral("p%1.qpv").arg(i, 2, 10, QLatin1Char('0'))), "PNG"));
        }
    }
    void make(qint64 points, qint64 contribution = 0, const QString& counts = {})
    {
        ASSERT_TRUE(test::writeBytes(
            path(),
            test::leisureFile({test::recordBytes(0, 0, numberText(points), QStringLiteral("200"), QString()),
                               {},
                               {},
                               test::recordBytes(0, 0, QStringLiteral("0"), counts, numberText(contribution))})));
        stats.setTotal(points);
        for (int k = 2; k <= 4; ++k)
            stats.setXTLab(k, QStringLiteral("0"));
        stats.setXTLab(5, numberText(contribution));
        game = std::make_unique<PuzzleGame>(PuzzlePictures(folder()), random, *store, stats, messages);
        sounds.clear();
        QObject::connect(
            game.get(), &PuzzleGame::soundsRequested, [this](const QStringList& names) { sounds.append(names); });
    }
    LeisureRecord leisure() const { return LeisureRecord::fromRec(SetFile(path()).read(RecLeisure)); }
    PuzzleRecord puzzle() const { return PuzzleRecord::fromRec(SetFile(path()).read(RecPuzzle)); }
    // The next round draws picture draw `u` and shuffles nothing (every step refused): the board
    // starts solved.
    void scriptSolvedRound(double u = 0.0) { random.script({u, 0.99}); }
    // Rates a round at time left t with m moves on the counter.
    void solveAt(int t, int m)
    {
        game->arrow(Right); // the blank leaves the spare cell
        for (int i = 0; i < PuzzleGame::RoundTenths - t - 1; ++i)
            game->tick();
        game->arrow(Left); // and comes back: solved
        stats.setXTLab(4, numberText(m));
        game->tick();
        ASSERT_EQ(game->timeLeft(), t);
    }

    QTemporaryDir dir;
    FakeRandom random;
    FakeMessageBox messages;
    StatsColumn stats;
    std::unique_ptr<LeisureStore> store;
    std::unique_ptr<PuzzleGame> game;
    QStringList sounds;
};

TEST_F(PuzzleGameTest, PicturesAreListedByNameAndReadByContent)
{
    addPictures(3);
    QFile::copy(QDir(folder()).filePath(QStringLiteral("p00.qpv")), QDir(folder()).filePath(QStringLiteral("a.png")));
    QFile odd(QDir(folder()).filePath(QStringLiteral("b.qpv")));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.write("no picture");
    odd.close();
    const PuzzlePictures pictures(folder());
    ASSERT_EQ(pictures.count(), 4);
    EXPECT_TRUE(pictures.files().at(0).endsWith(QStringLiteral("b.qpv")));
    EXPECT_TRUE(pictures.load(0).isNull());
    EXPECT_EQ(pictures.load(1).size(), QSize(240, 312));
    EXPECT_TRUE(pictures.load(4).isNull());
    EXPECT_EQ(PuzzlePictures(dir.filePath(QStringLiteral("missing"))).count(), 0);
}

TEST_F(PuzzleGameTest, OpenedStateAndStoredCounts)
{
    addPictures(2);
    make(100, 0, QStringLiteral("0000012") + QStringLiteral("0000003") + QStringLiteral("7x"));
    EXPECT_EQ(game->pictureCountText(), QStringLiteral("[共2张图]"));
    EXPECT_EQ(game->countsText(0), QStringLiteral("鲜花 12"));
    EXPECT_EQ(game->countsText(1), QStringLiteral("掌声 3"));
    EXPECT_EQ(game->countsText(2), QStringLiteral("番茄 7"));
    EXPECT_TRUE(game->boardCover());
    EXPECT_TRUE(game->previewCover());
    EXPECT_TRUE(game->startEnabled());
    EXPECT_FALSE(game->nextEnabled());
    EXPECT_EQ(game->timeText(), QStringLiteral("10分00秒"));
    EXPECT_EQ(game->blankText(), QStringLiteral("X=5,Y=4"));
    // Before the first start nothing moves and pause is refused, taking its tick back.
    game->arrow(Right);
    game->spareClick();
    game->boardClick(200, 250);
    game->setOption(PuzzleGame::Pause, true);
    EXPECT_FALSE(game->option(PuzzleGame::Pause));
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("0"));
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(PuzzleGameTest, TheFeeNeedsFiftyPointsOnTheLabel)
{
    addPictures(2);
    make(49);
    game->start();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("提示"));
    EXPECT_EQ(messages.shown.at(0).text, QStringLiteral("您的总积分不够50分！"));
    EXPECT_TRUE(game->startEnabled());
    EXPECT_EQ(leisure().points, 49);

    make(50);
    scriptSolvedRound();
    game->start();
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(stats.xTLab(0), QStringLiteral("0"));
    EXPECT_EQ(leisure().points, 0);
    EXPECT_EQ(puzzle().contribution, -50);
    EXPECT_EQ(stats.xTLab(5), QStringLiteral("-50"));
    EXPECT_EQ(game->status(0), QStringLiteral("开新局"));
    EXPECT_EQ(game->status(1), QStringLiteral("-50分"));
    EXPECT_FALSE(game->startEnabled());
    EXPECT_FALSE(game->nextEnabled());
    EXPECT_FALSE(game->boardCover());
    EXPECT_TRUE(game->clockRunning());
    EXPECT_EQ(game->face(), PuzzleGame::Face::Question);
    EXPECT_EQ(stats.xTLab(3), QStringLiteral("1"));
    EXPECT_EQ(game->preview().size(), QSize(240, 312));
}

TEST_F(PuzzleGameTest, NoPictureNoFee)
{
    for (int mode = 0; mode < 2; ++mode) {
        if (mode == 1) {
            QFile bad(QDir(folder()).filePath(QStringLiteral("bad.qpv")));
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
            bad.write("not an image");
        }
        make(100);
        EXPECT_EQ(game->pictureCountText(), QStringLiteral("[共%1张图]").arg(mode));
        messages.shown.clear();
        game->start();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("提示"));
        EXPECT_EQ(messages.shown.at(0).text, QStringLiteral("没有可用的拼图图片！"));
        EXPECT_EQ(leisure().points, 100);
        EXPECT_TRUE(game->startEnabled());
        EXPECT_FALSE(game->clockRunning());
    }
    // A picture that fails while the preview has one: the round goes on with the old picture.
    addPictures(1); // p00.qpv sorts after bad.qpv
    make(200);
    random.script({0.9, 0.99}); // p00
    game->start();
    ASSERT_EQ(game->picture(), 1);
    game->tick(); // solved at once: a flower, 91 points
    random.script({0.0, 0.99}); // bad.qpv
    game->nextPicture();
    EXPECT_TRUE(game->clockRunning());
    EXPECT_EQ(game->picture(), 1);
    EXPECT_FALSE(game->preview().isNull());
    EXPECT_EQ(leisure().points, 200 - 50 + 91 - 50);
}

TEST_F(PuzzleGameTest, PicturesCycleWithoutRepeatsAndStartBeginsANewCycle)
{
    addPictures(3);
    make(10000);
    std::set<int> seen;
    for (int round = 0; round < 3; ++round) {
        scriptSolvedRound(0.99);
        round == 0 ? game->start() : game->nextPicture();
        ASSERT_TRUE(game->clockRunning()) << round;
        seen.insert(game->picture());
        game->tick(); // solved at once
    }
    EXPECT_EQ(seen.size(), 3u);
    scriptSolvedRound(0.99);
    game->nextPicture(); // a new cycle: any picture
    EXPECT_EQ(game->picture(), 2);
}

TEST_F(PuzzleGameTest, ThePreviewCoverRule)
{
    addPictures(3);
    struct Case
    {
        qint64 contribution;
        std::array<bool, 4> coveredInRound;
        std::array<bool, 4> coveredAfterResume;
    };
    const Case cases[] = {{0, {false, false, true, true}, {false, false, true, true}},
                          {600, {true, true, true, true}, {true, true, true, true}}};
    for (const Case& c : cases) {
        // The contribution drops by 50 a round and rises by the bonus: 600 stays at 500 or more.
        make(10000, c.contribution);
        for (int round = 0; round < 4; ++round) {
            random.script({0.0, 0.1}); // blank moves left along row 3 and stops: not solved
            round == 0 ? game->start() : game->nextPicture();
            EXPECT_EQ(game->previewCover(), c.coveredInRound.at(round)) << round;
            game->setOption(PuzzleGame::Pause, true);
            EXPECT_TRUE(game->previewCover());
            EXPECT_TRUE(game->boardCover());
            EXPECT_FALSE(game->clockRunning());
            game->setOption(PuzzleGame::Pause, false);
            EXPECT_EQ(game->previewCover(), c.coveredAfterResume.at(round)) << round;
            EXPECT_FALSE(game->boardCover());
            EXPECT_TRUE(game->clockRunning());
            for (int i = 0; i < 6000; ++i)
                game->tick();
            ASSERT_TRUE(game->nextEnabled());
        }
    }
}

TEST_F(PuzzleGameTest, MovesInputAndSounds)
{
    addPictures(1);
    make(100);
    random.script({0.0, 0.1}); // blank from the spare cell to (0, 3)
    game->start();
    EXPECT_EQ(game->board().blank(), QPoint(0, 3));
    EXPECT_EQ(game->blankText(), QStringLiteral("X=1,Y=4"));
    game->arrow(Right); // nothing left of the blank: refused, still heard
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("0"));
    EXPECT_EQ(sounds, QStringList{QStringLiteral("V01")});
    game->arrow(Left); // the piece right of the blank moves left
    EXPECT_EQ(game->board().blank(), QPoint(1, 3));
    game->boardClick(60 + 10, 78 * 2 + 5); // the piece above slides down
    EXPECT_EQ(game->board().blank(), QPoint(1, 2));
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("2"));
    game->boardClick(10, 10); // diagonal: nothing, no sound
    EXPECT_EQ(sounds.size(), 3);
    game->setOption(PuzzleGame::Sound, false);
    game->arrow(Down);
    EXPECT_EQ(sounds.size(), 3);
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("3"));

    // Paused: no key, click or spare click moves anything.
    game->setOption(PuzzleGame::Pause, true);
    game->arrow(Up);
    game->boardClick(70, 80);
    game->spareClick();
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("3"));
    game->setOption(PuzzleGame::Pause, false);
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("3"));
}

TEST_F(PuzzleGameTest, TheSpareCellClick)
{
    addPictures(1);
    make(100);
    scriptSolvedRound();
    game->start();
    game->spareClick(); // the blank is in the spare cell: nothing
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("0"));
    game->arrow(Right);
    game->spareClick(); // blank at (3, 3): piece 33 comes back
    EXPECT_TRUE(game->board().blankInSpare());
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("2"));
    game->arrow(Right);
    for (int i = 0; i < 6000; ++i)
        game->tick();
    game->spareClick(); // the round is over
    EXPECT_EQ(game->board().blank(), QPoint(3, 3));
}

TEST_F(PuzzleGameTest, ClockTextsAndTimeOutWithASameTickSolveLost)
{
    addPictures(1);
    make(100);
    scriptSolvedRound();
    game->start();
    game->arrow(Right);
    game->tick();
    EXPECT_EQ(game->timeText(), QStringLiteral("9分59秒"));
    for (int i = 1; i < 5950; ++i)
        game->tick();
    EXPECT_EQ(game->timeText(), QStringLiteral("0分5秒"));
    for (int i = 5950; i < 5999; ++i)
        game->tick();
    EXPECT_TRUE(game->clockRunning());
    game->arrow(Left); // solved in the last tenth
    game->tick(); // the 6000th
    EXPECT_FALSE(game->clockRunning());
    EXPECT_FALSE(game->boardEnabled());
    EXPECT_TRUE(game->nextEnabled());
    EXPECT_EQ(game->timeText(), QStringLiteral("0分0秒"));
    EXPECT_EQ(game->face(), PuzzleGame::Face::Tomato);
    EXPECT_EQ(game->status(0), QStringLiteral("获得番茄"));
    EXPECT_EQ(game->status(1), QStringLiteral("太逊了"));
    EXPECT_EQ(sounds.last(), QStringLiteral("V02"));
    EXPECT_EQ(game->countsText(2), QStringLiteral("番茄 1"));
    EXPECT_EQ(puzzle().count(PuzzleRecord::Count::Tomatoes), 1);
    EXPECT_EQ(puzzle().solved, 0);
    EXPECT_EQ(leisure().points, 50);
    game->arrow(Right); // the board is disabled
    EXPECT_TRUE(game->board().blankInSpare());
}

TEST_F(PuzzleGameTest, TheRatingTable)
{
    addPictures(1);
    struct Case
    {
        int t, moves;
        PuzzleGame::Face face;
        const char* text;
        int bonus;
        const char* sound;
    };
    using F = PuzzleGame::Face;
    const Case cases[] = {{5999, 80, F::Flower, "获得鲜花", 91, "V04"},
                          {5400, 300, F::Tomato, "获得番茄", 60, "V03"},
                          {4800, 100, F::Flower, "获得鲜花", 89, "V04"},
                          {4800, 101, F::Applause, "获得掌声", 69, "V04"},
                          {3599, 10, F::Tomato, "获得番茄", 57, "V03"},
                          {3600, 10, F::Applause, "获得掌声", 67, "V04"}};
    for (const Case& c : cases) {
        make(1000, 0);
        scriptSolvedRound();
        game->start();
        solveAt(c.t, c.moves);
        EXPECT_FALSE(game->clockRunning());
        EXPECT_EQ(game->face(), c.face) << c.t << " " << c.moves;
        EXPECT_EQ(game->status(0), QString::fromUtf8(c.text));
        EXPECT_EQ(game->status(1), QStringLiteral("  +%1分").arg(c.bonus));
        EXPECT_EQ(sounds.last(), QString::fromUtf8(c.sound));
        EXPECT_EQ(leisure().points, 950 + c.bonus);
        EXPECT_EQ(stats.xTLab(0), numberText(950 + c.bonus));
        EXPECT_EQ(puzzle().solved, 1);
        EXPECT_EQ(stats.xTLab(2), QStringLiteral("1"));
        EXPECT_EQ(puzzle().contribution, c.bonus - 50);
        EXPECT_EQ(stats.xTLab(5), numberText(c.bonus - 50));
        const int which = c.face == F::Flower ? 0 : c.face == F::Applause ? 1 : 2;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(puzzle().count(static_cast<PuzzleRecord::Count>(k)), k == which ? 1 : 0);
        EXPECT_EQ(game->countsText(which).right(1), QStringLiteral("1"));
        EXPECT_TRUE(game->nextEnabled());
    }
}

TEST_F(PuzzleGameTest, FailedWritesStartNoRoundAndKeepTheFile)
{
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    addPictures(1);
    make(1000);
    const auto lock = [&](bool locked) {
        const auto owner = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        ASSERT_TRUE(QFile::setPermissions(dir.path(), locked ? owner : owner | QFileDevice::WriteOwner));
    };
    const QByteArray before = test::readBytes(path());
    lock(true);
    scriptSolvedRound();
    game->start();
    lock(false);
    EXPECT_EQ(test::readBytes(path()), before);
    EXPECT_TRUE(game->startEnabled());
    EXPECT_FALSE(game->clockRunning());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("错误"));

    scriptSolvedRound();
    game->start();
    const QByteArray paid = test::readBytes(path());
    lock(true);
    game->tick();
    lock(false);
    EXPECT_EQ(test::readBytes(path()), paid);
    EXPECT_EQ(game->face(), PuzzleGame::Face::Flower); // the outcome stays on screen
    EXPECT_EQ(stats.xTLab(0), QStringLiteral("950"));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown.at(1).title, QStringLiteral("错误"));
}

} // namespace
} // namespace qm
