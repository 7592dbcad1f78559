#include "leisure/box_pushing/box_board.h"
#include "leisure/box_pushing/box_game.h"
#include "leisure/box_pushing/box_level.h"
#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "tests/leisure/record_bytes.h"
#include "tests/support/ordinary_user.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm {
namespace {

using Move = BoxBoard::Move;
enum { L = BoxBoard::Left, R = BoxBoard::Right, U = BoxBoard::Up, D = BoxBoard::Down };

QString rows(std::initializer_list<const char*> lines)
{
    QString s;
    for (const char* line : lines)
        s += QString::fromLatin1(line);
    return s;
}

// Three boxes in a column, each one push right of its goal; the player left of the top one.
// Solved by R L D R L D R (three pushes, seven moves).
BoxLevel corridor()
{
    return {rows({"11111111111",
                  "10000000001",
                  "10032000001",
                  "10032000001",
                  "10032000001",
                  "10000000001",
                  "10000000001",
                  "10000000001",
                  "11111111111"}),
            2,
            2,
            3};
}
const QList<int> kCorridorSolution = {R, L, D, R, L, D, R};

// A table of 52 corridors, so that every band can be played.
QString corridorTable()
{
    QString text = QStringLiteral("# test\n");
    for (int n = 1; n <= 52; ++n)
        text += QStringLiteral("%1 2 2 3 %2\n").arg(n).arg(corridor().layout);
    return text;
}

TEST(BoxLevel, FaultsOfALevel)
{
    struct Case
    {
        BoxLevel level;
        bool good;
    };
    BoxLevel shortLayout = corridor();
    shortLayout.layout.chop(1);
    BoxLevel letter = corridor();
    letter.layout[20] = u'x';
    BoxLevel digit4 = corridor();
    digit4.layout[20] = u'4';
    BoxLevel onWall = corridor();
    onWall.col = 0;
    BoxLevel onBox = corridor();
    onBox.col = 3;
    BoxLevel count = corridor();
    count.boxes = 4;
    BoxLevel extraGoal = corridor();
    extraGoal.layout[12] = u'2';
    const Case cases[] = {{corridor(), true},
                          {shortLayout, false},
                          {letter, false},
                          {digit4, false},
                          {onWall, false},
                          {onBox, false},
                          {count, false},
                          {extraGoal, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.level.fault().isEmpty(), c.good) << c.level.fault().toStdString();
}

TEST(BoxLevel, TableParsingNamesTheFaultyLine)
{
    QString error;
    EXPECT_EQ(BoxLevelTable::parse(corridorTable(), &error).count(), 52);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(BoxLevelTable::parse(QStringLiteral("2 2 2 3 ") + corridor().layout, &error).count(), 0);
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 1:"))) << error.toStdString();
    EXPECT_EQ(
        BoxLevelTable::parse(QStringLiteral("\n1 2 2 3 ") + corridor().layout + QStringLiteral(" x"), &error).count(),
        0);
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 2:"))) << error.toStdString();
    const BoxLevelTable table = BoxLevelTable::parse(corridorTable());
    EXPECT_EQ(table.level(0).boxes, 0);
    EXPECT_EQ(table.level(53).boxes, 0);
}

TEST(BoxBand, FeesTimesWallsAndRewards)
{
    struct Case
    {
        int level, fee, time, wall, first, replay;
    };
    const Case cases[] = {{1, 50, 2400, 6, 51, 50},
                          {23, 50, 2400, 6, 73, 54},
                          {24, 100, 4800, 5, 136, 106},
                          {25, 100, 4800, 5, 137, 106},
                          {40, 100, 4800, 5, 160, 110},
                          {41, 150, 9000, 6, 232, 163},
                          {52, 150, 9000, 6, 254, 167}};
    for (const Case& c : cases) {
        EXPECT_EQ(box_band::fee(c.level), c.fee) << c.level;
        EXPECT_EQ(box_band::timeLimit(c.level), c.time) << c.level;
        EXPECT_EQ(box_band::wallPicture(c.level), c.wall) << c.level;
        EXPECT_EQ(box_band::reward(c.level, true), c.first) << c.level;
        EXPECT_EQ(box_band::reward(c.level, false), c.replay) << c.level;
    }
}

// Two boxes in a row at (3,1) and (4,1); a box (3,3) before a wall; goals (3..6, 5); a box (8,7)
// on a row that ends in floor on the board's edge, as (10, 6) does.
BoxLevel obstacles(int col, int row)
{
    return {rows({"11111111111",
                  "10033000001",
                  "10000000001",
                  "10031000001",
                  "10000000001",
                  "10022220001",
                  "10000000000",
                  "10000000300",
                  "11111111111"}),
            col,
            row,
            4};
}

TEST(BoxBoard, StepsPushesAndWhatBlocks)
{
    ASSERT_TRUE(obstacles(2, 1).fault().isEmpty()) << obstacles(2, 1).fault().toStdString();
    BoxBoard board;
    board.load(obstacles(2, 1));
    EXPECT_EQ(board.goals(), (QList<QPoint>{{3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    EXPECT_EQ(board.facing(), BoxBoard::Facing::Down);
    struct Step
    {
        int d;
        Move result;
        QPoint player;
        BoxBoard::Facing facing;
    };
    using F = BoxBoard::Facing;
    const Step steps[] = {
        {R, Move::Blocked, {2, 1}, F::Right}, // two boxes in a row: the player only turns
        {D, Move::Step, {2, 2}, F::Down},
        {D, Move::Step, {2, 3}, F::Down},
        {R, Move::Blocked, {2, 3}, F::Right}, // a box before a wall
        {U, Move::Step, {2, 2}, F::Up},
        {L, Move::Step, {1, 2}, F::Left},
        {L, Move::Blocked, {1, 2}, F::Left}, // a wall
        {R, Move::Step, {2, 2}, F::Right},
        {R, Move::Step, {3, 2}, F::Right},
        {D, Move::Push, {3, 3}, F::Down}, // box (3,3) to (3,4)
        {D, Move::Push, {3, 4}, F::Down}, // onto the goal (3,5)
        {D, Move::Push, {3, 5}, F::Down}, // off it again to (3,6)
        {L, Move::Step, {2, 5}, F::Left},
        {D, Move::Step, {2, 6}, F::Down},
        {D, Move::Step, {2, 7}, F::Down},
        {R, Move::Step, {3, 7}, F::Right},
        {U, Move::Push, {3, 6}, F::Up}, // back onto the goal
    };
    for (const Step& s : steps) {
        EXPECT_EQ(board.move(s.d), s.result) << "towards " << s.d;
        EXPECT_EQ(board.player(), s.player);
        EXPECT_EQ(board.facing(), s.facing);
    }
    EXPECT_EQ(board.cell({3, 5}), 3);
    EXPECT_EQ(board.cell({3, 4}), 0);
    EXPECT_EQ(board.goals().size(), 4); // the goal pushed off and on is still a goal
    EXPECT_EQ(board.boxes(), (QList<QPoint>{{3, 1}, {4, 1}, {3, 5}, {8, 7}})); // boxes keep their order
    EXPECT_EQ(board.positionText(), QStringLiteral("X=4,Y=7"));

    // The board's edge blocks like a wall, for the player and for a box.
    board.load(obstacles(7, 7));
    EXPECT_EQ(board.facing(), BoxBoard::Facing::Up); // the facing is kept from the last move
    EXPECT_EQ(board.move(R), Move::Push);
    EXPECT_EQ(board.move(R), Move::Push);
    EXPECT_EQ(board.boxes().at(3), QPoint(10, 7));
    EXPECT_EQ(board.move(R), Move::Blocked);
    EXPECT_EQ(board.move(U), Move::Step);
    EXPECT_EQ(board.move(R), Move::Step);
    EXPECT_EQ(board.player(), QPoint(10, 6));
    EXPECT_EQ(board.move(R), Move::Blocked);
    EXPECT_EQ(board.player(), QPoint(10, 6));
}

TEST(BoxBoard, AllHomeCountsGoalsHoldingBoxes)
{
    BoxBoard board;
    board.load(corridor());
    for (qsizetype i = 0; i < kCorridorSolution.size(); ++i) {
        EXPECT_FALSE(board.allHome()) << i;
        EXPECT_NE(board.move(kCorridorSolution.at(i)), Move::Blocked) << i;
    }
    EXPECT_TRUE(board.allHome());
    // A box on a goal at the start ("5") counts as home.
    BoxLevel started = corridor();
    started.layout[2 * 11 + 3] = u'0';
    started.layout[2 * 11 + 4] = u'5';
    board.load(started);
    EXPECT_EQ(board.goals().at(0), QPoint(4, 2));
    EXPECT_EQ(board.boxes().at(0), QPoint(4, 2));
    EXPECT_EQ(board.cell({4, 2}), 3);
    EXPECT_FALSE(board.allHome());
}

class BoxGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table = BoxLevelTable::parse(corridorTable());
        store = std::make_unique<LeisureStore>(path());
    }
    // A settings file with `points` and record 25 as given; the column as the centre fills it.
    void make(qint64 points, int cleared = 0, const QString& bonusFlag = {}, qint64 coins = 200)
    {
        ASSERT_TRUE(test::writeBytes(
            path(),
            test::leisureFile({test::recordBytes(0, 0, numberText(points), numberText(coins), QString()),
                               {},
                               {},
                               {},
                               test::recordBytes(0, cleared, bonusFlag, QString(), QStringLiteral("0"))})));
        stats.setTotal(points);
        stats.setXTLab(2, numberText(cleared));
        stats.setXTLab(3, QStringLiteral("0"));
        stats.setXTLab(4, QStringLiteral("0"));
        stats.setXTLab(5, QStringLiteral("0"));
        game = std::make_unique<BoxGame>(table, random, *store, stats, messages);
        sounds.clear();
        QObject::connect(
            game.get(), &BoxGame::soundsRequested, [this](const QStringList& names) { sounds.append(names); });
    }
    QString path() const { return dir.filePath(QStringLiteral("msado32.qrs")); }
    LeisureRecord leisure() const { return LeisureRecord::fromRec(SetFile(path()).read(RecLeisure)); }
    BoxGameRecord boxRecord() const { return BoxGameRecord::fromRec(SetFile(path()).read(RecBoxGame)); }
    void startTyped(int n)
    {
        game->setLevelText(QString::number(n));
        game->startTyped();
    }
    void play(const QList<int>& moves)
    {
        for (int d : moves)
            game->move(d);
    }
    QString lastSound() const { return sounds.isEmpty() ? QString() : sounds.last(); }

    QTemporaryDir dir;
    BoxLevelTable table;
    FakeRandom random;
    FakeMessageBox messages;
    StatsColumn stats;
    std::unique_ptr<LeisureStore> store;
    std::unique_ptr<BoxGame> game;
    QStringList sounds;
};

TEST_F(BoxGameTest, OpenedShowsTheCoverAndRefusesMoves)
{
    make(100);
    EXPECT_TRUE(game->coverShown());
    EXPECT_FALSE(game->clockRunning());
    EXPECT_EQ(game->statusText(), QStringLiteral("Ready Go!"));
    EXPECT_EQ(game->positionText(), QStringLiteral("X=0,Y=0"));
    EXPECT_EQ(game->timeText(), QStringLiteral("0分0秒"));
    EXPECT_EQ(game->levelText(), QStringLiteral("1"));
    EXPECT_EQ(BoxGame::countText(), QStringLiteral("[共52关]"));
    game->move(R);
    game->tick();
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("0"));
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(BoxGameTest, AStartChargesTheBandsFeeAndSetsUpTheLevel)
{
    struct Case
    {
        int level, fee, firstTick;
        const char* time;
    };
    const Case cases[] = {{1, 50, 2399, "3分59秒"}, {24, 100, 4799, "7分59秒"}, {41, 150, 8999, "14分59秒"}};
    for (const Case& c : cases) {
        make(1000, 52, QStringLiteral("1"));
        random.script({0.7, 0.2, 0.5});
        startTyped(c.level);
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(stats.xTLab(0), numberText(1000 - c.fee));
        EXPECT_EQ(leisure().points, 1000 - c.fee);
        EXPECT_EQ(boxRecord().contribution, -c.fee);
        EXPECT_EQ(stats.xTLab(5), numberText(-c.fee));
        EXPECT_EQ(game->statusText(), QStringLiteral("开新局 -%1分").arg(c.fee));
        EXPECT_EQ(stats.xTLab(3), numberText(c.level));
        EXPECT_EQ(stats.xTLab(4), QStringLiteral("0"));
        EXPECT_FALSE(game->coverShown());
        EXPECT_TRUE(game->boardEnabled());
        EXPECT_TRUE(game->clockRunning());
        EXPECT_EQ(game->positionText(), QStringLiteral("X=3,Y=3"));
        EXPECT_EQ(game->wallPicture(), box_band::wallPicture(c.level));
        EXPECT_EQ(game->goalPicture(0), 8);
        EXPECT_EQ(game->goalPicture(1), 7);
        EXPECT_EQ(game->goalPicture(2), 8);
        EXPECT_EQ(game->goalPicture(3), 0); // images above the box count are not used
        EXPECT_EQ(game->timeText(), QStringLiteral("0分0秒")); // until the first tick
        game->tick();
        EXPECT_EQ(game->timeLeft(), c.firstTick);
        EXPECT_EQ(game->timeText(), QString::fromUtf8(c.time));
    }
}

TEST_F(BoxGameTest, TooFewPointsShowTheFeeAndChangeNothing)
{
    make(99, 30);
    startTyped(24);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("提示"));
    EXPECT_EQ(messages.shown.at(0).text, QStringLiteral("您的总积分不够100分！"));
    EXPECT_TRUE(game->coverShown());
    EXPECT_EQ(leisure().points, 99);
    // A running level goes on when a replay is refused.
    make(60);
    startTyped(1);
    startTyped(1);
    EXPECT_EQ(messages.shown.last().text, QStringLiteral("您的总积分不够50分！"));
    EXPECT_TRUE(game->clockRunning());
    EXPECT_EQ(leisure().points, 10);
}

TEST_F(BoxGameTest, GatingReadsTheStoredClearedCount)
{
    struct Case
    {
        int storedCleared;
        QString label; // what the column says, which must not decide
        int typed;
        bool starts;
    };
    const Case cases[] = {{0, QStringLiteral("0"), 1, true},
                          {0, QStringLiteral("0"), 2, false},
                          {5, QStringLiteral("5"), 6, true},
                          {5, QStringLiteral("5"), 7, false},
                          {5, QStringLiteral("0"), 6, true}, // a label left at 0
                          {0, QStringLiteral("9"), 2, false}, // a label showing more
                          {52, QStringLiteral("52"), 52, true},
                          {52, QStringLiteral("52"), 53, false},
                          {300, QStringLiteral("0"), 52, true}, // out of range: taken as 52
                          {-4, QStringLiteral("0"), 2, false}}; // taken as 0
    for (const Case& c : cases) {
        make(1000, c.storedCleared);
        stats.setXTLab(2, c.label);
        startTyped(c.typed);
        EXPECT_EQ(game->clockRunning(), c.starts) << c.storedCleared << " " << c.typed;
        EXPECT_EQ(game->level(), c.starts ? c.typed : 0);
    }
    // 下一关 starts level 1 in a fresh window, then only after the current level was cleared.
    make(1000, 0);
    game->nextLevel();
    EXPECT_EQ(game->level(), 1);
    game->nextLevel();
    EXPECT_EQ(game->level(), 1);
    EXPECT_EQ(leisure().points, 950);
    make(1000, 52);
    startTyped(52);
    game->nextLevel(); // nothing after the last level
    EXPECT_EQ(game->level(), 52);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(BoxGameTest, TheLevelBox)
{
    make(1000, 3);
    game->setLevelText(QString());
    game->settleLevelText();
    EXPECT_EQ(game->levelText(), QStringLiteral("1"));
    game->setLevelText(QStringLiteral("0"));
    game->enter();
    EXPECT_EQ(game->levelText(), QStringLiteral("1"));
    EXPECT_EQ(game->level(), 1);
    game->setLevelText(QStringLiteral("3"));
    game->settleLevelText();
    EXPECT_EQ(game->levelText(), QStringLiteral("3"));
    game->setLevelText(QStringLiteral("99999999999999999999999"));
    game->enter();
    EXPECT_EQ(game->level(), 1);
    game->setLevelText(QStringLiteral("4"));
    game->enter();
    EXPECT_EQ(game->level(), 4);
}

TEST_F(BoxGameTest, MovesCountStepsAndPushesWithTheirSounds)
{
    make(100);
    startTyped(1);
    game->move(U); // a step
    EXPECT_EQ(lastSound(), QStringLiteral("V01"));
    game->move(D);
    game->move(R); // a push
    EXPECT_EQ(lastSound(), QStringLiteral("V05"));
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("3"));
    EXPECT_EQ(game->positionText(), QStringLiteral("X=4,Y=3"));
    const qsizetype heard = sounds.size();
    game->move(R); // the box goes on past its goal
    EXPECT_EQ(sounds.size(), heard + 1);
    game->move(U);
    game->move(U);
    game->move(U); // against the wall: the player turns, nothing counts, nothing sounds
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("5"));
    EXPECT_EQ(sounds.size(), heard + 2);
    EXPECT_EQ(game->board().facing(), BoxBoard::Facing::Up);
}

TEST_F(BoxGameTest, AClearIsSeenOnTheNextTickAndBookedOnce)
{
    make(100);
    startTyped(1);
    play(kCorridorSolution);
    EXPECT_TRUE(game->clockRunning()); // moves still allowed until the tick
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("7"));
    game->tick();
    EXPECT_FALSE(game->clockRunning());
    EXPECT_FALSE(game->boardEnabled());
    EXPECT_EQ(game->statusText(), QStringLiteral("真棒 +51分"));
    EXPECT_EQ(lastSound(), QStringLiteral("V04"));
    EXPECT_EQ(stats.xTLab(0), QStringLiteral("101"));
    EXPECT_EQ(stats.xTLab(2), QStringLiteral("1"));
    EXPECT_EQ(stats.xTLab(5), QStringLiteral("1"));
    EXPECT_EQ(boxRecord().cleared, 1);
    EXPECT_EQ(leisure().points, 101);
    game->tick();
    game->move(L); // the board is disabled
    EXPECT_EQ(leisure().points, 101);
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("7"));

    // A replay pays the replay reward and keeps the count.
    startTyped(1);
    play(kCorridorSolution);
    game->tick();
    EXPECT_EQ(game->statusText(), QStringLiteral("真棒 +50分"));
    EXPECT_EQ(boxRecord().cleared, 1);
    EXPECT_EQ(leisure().points, 101 - 50 + 50);
    EXPECT_EQ(boxRecord().contribution, 1);
}

TEST_F(BoxGameTest, TimeOutAtTheBandsLastTickEvenWithTheLastBoxHome)
{
    for (bool solveInLastTenth : {false, true}) {
        make(100);
        startTyped(1);
        for (int i = 1; i < 2400; ++i)
            game->tick();
        EXPECT_TRUE(game->clockRunning());
        EXPECT_EQ(game->timeText(), QStringLiteral("0分0秒"));
        EXPECT_EQ(game->timeLeft(), 1);
        if (solveInLastTenth)
            play(kCorridorSolution);
        game->tick(); // the 2400th
        EXPECT_FALSE(game->clockRunning());
        EXPECT_FALSE(game->boardEnabled());
        EXPECT_EQ(game->statusText(), QStringLiteral("下次努力！"));
        EXPECT_EQ(lastSound(), QStringLiteral("V02"));
        EXPECT_EQ(leisure().points, 50);
        EXPECT_EQ(boxRecord().cleared, 0);
        EXPECT_EQ(boxRecord().contribution, -50);
    }
}

TEST_F(BoxGameTest, TheAllLevelsBonusIsPaidOnce)
{
    make(1000, 51, QString(), 200);
    startTyped(52);
    play(kCorridorSolution);
    game->tick();
    EXPECT_EQ(game->statusText(), QStringLiteral("真棒 +254分"));
    EXPECT_TRUE(game->certificateShown());
    EXPECT_EQ(leisure().coins, 800);
    EXPECT_EQ(leisure().points, 1000 - 150 + 254);
    EXPECT_EQ(boxRecord().cleared, 52);
    EXPECT_TRUE(boxRecord().bonusPaid);
    EXPECT_EQ(SetFile(path()).read(RecBoxGame).sFlag.trimmed(), QStringLiteral("1"));

    // The certificate stays; 下一关 is refused at 52, 开 始 replays: 167 points, no coins.
    startTyped(52);
    EXPECT_TRUE(game->certificateShown());
    play(kCorridorSolution);
    game->tick();
    EXPECT_EQ(game->statusText(), QStringLiteral("真棒 +167分"));
    EXPECT_EQ(leisure().coins, 800);

    // A new visit: no certificate however often 52 is cleared.
    make(1000, 52, QStringLiteral("1"), 800);
    startTyped(52);
    play(kCorridorSolution);
    game->tick();
    EXPECT_FALSE(game->certificateShown());
    EXPECT_EQ(leisure().coins, 800);
}

TEST_F(BoxGameTest, FailedWritesStartNothingAndKeepTheFile)
{
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    make(1000, 0);
    const auto lock = [&](bool locked) {
        const auto owner = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        ASSERT_TRUE(QFile::setPermissions(dir.path(), locked ? owner : owner | QFileDevice::WriteOwner));
    };
    const QByteArray before = test::readBytes(path());
    lock(true);
    startTyped(1);
    lock(false);
    EXPECT_EQ(test::readBytes(path()), before);
    EXPECT_TRUE(game->coverShown());
    EXPECT_FALSE(game->clockRunning());
    EXPECT_EQ(stats.xTLab(0), QStringLiteral("1000"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("错误"));

    startTyped(1);
    play(kCorridorSolution);
    const QByteArray paid = test::readBytes(path());
    lock(true);
    game->tick();
    lock(false);
    EXPECT_EQ(test::readBytes(path()), paid);
    EXPECT_EQ(game->statusText(), QStringLiteral("真棒 +51分")); // the outcome stays on screen
    EXPECT_EQ(stats.xTLab(0), QStringLiteral("950"));
    EXPECT_EQ(stats.xTLab(2), QStringLiteral("0"));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown.at(1).title, QStringLiteral("错误"));
}

TEST(BoxLevelTable, ShippedLevelsLoad)
{
    EXPECT_GE(BoxLevelTable::shipped().count(), 1);
    EXPECT_EQ(
        BoxLevelTable::shipped().level(1).layout,
        QStringLiteral(
            "111111111111111121111111000300111110000001111100000032112300000011110300030111112111211111111111111"));
}

} // namespace
} // namespace qm
