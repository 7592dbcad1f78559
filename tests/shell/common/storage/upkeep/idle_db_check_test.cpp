#include "shell/common/storage/upkeep/idle_db_check.h"

#include "platform/fake/fake_clock.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/wait_until.h"

#include <QFile>
#include <QSqlDatabase>
#include <gtest/gtest.h>

namespace qm {

namespace {

using State = IdleDbCheck::State;

// A countdown the test runs out by hand.
class FakeCountdown final : public IdleDbCheck::Countdown
{
public:
    void start(std::chrono::milliseconds) override { running = true; }
    void stop() override { running = false; }
    void runOut()
    {
        ASSERT_TRUE(running);
        running = false;
        due();
    }
    bool running = false;
};

// A program folder whose journal database has broken pages (its header and schema whole): the
// check finds it, the main database passes.
class IdleDbCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile journal(folder.paths().journalDbPath());
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        QByteArray content = journal.readAll();
        ASSERT_GE(content.size(), 3 * 4096);
        content.replace(4096, 2 * 4096, QByteArray(2 * 4096, 'x'));
        ASSERT_TRUE(journal.seek(0));
        ASSERT_EQ(journal.write(content), content.size());
    }

    // A check of both databases, as the start hands them over; `countdown` is its countdown.
    std::unique_ptr<IdleDbCheck> makeCheck(FakeCountdown*& countdown)
    {
        auto fake = std::make_unique<FakeCountdown>();
        countdown = fake.get();
        auto check = std::make_unique<IdleDbCheck>(IdleDbCheck::Setup{
            .dbPaths = {folder.paths().mainDbPath(), folder.paths().journalDbPath()},
            .datePath = folder.paths().checkedDatePath(),
            .clock = clock,
            .workers = workers,
            .countdown = std::move(fake),
        });
        QObject::connect(check.get(), &IdleDbCheck::checked, [this](const DbCompactor::Recovery& r) {
            told.append(r.dbPath + (r.status == DbCompactor::Recovery::Unusable ? " unusable" : " ok"));
        });
        return check;
    }

    QStringList expectedTold() const
    {
        return {folder.paths().mainDbPath() + " ok", folder.paths().journalDbPath() + " unusable"};
    }

    // Runs the countdown out whenever it runs, until the check is done.
    static bool runToTheEnd(IdleDbCheck& check, FakeCountdown& countdown)
    {
        return test::waitUntil([&] {
            if (check.state() == State::Waiting && countdown.running)
                countdown.runOut();
            return check.state() == State::Done;
        });
    }

    QByteArray dateFile() const
    {
        QFile file(folder.paths().checkedDatePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    test::TempProgramFolder folder{true};
    FakeClock clock{QDateTime(QDate(2026, 12, 18), QTime(9, 30))};
    DbWorkers workers;
    QStringList told;
};

// Nothing is read until the user has been idle; an input ends a running check and starts the
// countdown again; the next idle time goes on where it was, and each database is told once. A
// finished check is not run again the same day, and runs again the next.
TEST_F(IdleDbCheckTest, RunsWhenIdleGivesWayToInputAndRunsOnceADay)
{
    FakeCountdown* countdown = nullptr;
    auto check = makeCheck(countdown);
    check->begin();
    EXPECT_EQ(check->state(), State::Waiting);
    EXPECT_TRUE(countdown->running);
    EXPECT_FALSE(workers.idle()) << "the exit can stop it";
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.isEmpty()) << "nothing read before an idle time";

    countdown->running = false;
    check->noteInput();
    EXPECT_TRUE(countdown->running) << "an input starts the countdown again";

    countdown->runOut();
    EXPECT_EQ(check->state(), State::Running);
    check->noteInput();
    EXPECT_EQ(check->state(), State::Waiting) << "the user goes first";
    EXPECT_TRUE(countdown->running);
    EXPECT_FALSE(workers.idle());

    ASSERT_TRUE(runToTheEnd(*check, *countdown));
    EXPECT_EQ(told, expectedTold());
    EXPECT_EQ(dateFile(), "2026-12-18\n");
    EXPECT_FALSE(countdown->running);
    EXPECT_TRUE(workers.idle());
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());

    const struct
    {
        const char* name;
        QDateTime now;
        State state;
    } starts[] = {
        {"later the same day", QDateTime(QDate(2026, 12, 18), QTime(23, 59)), State::Done},
        {"the next day", QDateTime(QDate(2026, 12, 19), QTime(0, 1)), State::Waiting},
        {"the clock set back", QDateTime(QDate(2026, 12, 17), QTime(12, 0)), State::Waiting},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.name);
        clock.set(s.now);
        FakeCountdown* again = nullptr;
        auto next = makeCheck(again);
        next->begin();
        EXPECT_EQ(next->state(), s.state);
        EXPECT_EQ(again->running, s.state == State::Waiting);
        EXPECT_EQ(workers.idle(), s.state == State::Done);
    }
}

// The exit's stopAll() ends the check at once, and no idle time starts it again (the exit is
// compacting); when the program runs on (a refused power-off), the next input and idle time run
// it again, registered again with the workers, until it finishes.
TEST_F(IdleDbCheckTest, ACheckTheWorkersStoppedRunsAgain)
{
    FakeCountdown* countdown = nullptr;
    auto check = makeCheck(countdown);
    check->begin();
    countdown->runOut();
    ASSERT_EQ(check->state(), State::Running);

    workers.stopAll();

    EXPECT_EQ(check->state(), State::Stopped);
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << "its connection is closed when stopAll() returns";
    EXPECT_FALSE(countdown->running) << "no idle time during the exit";
    EXPECT_TRUE(workers.idle());
    QCoreApplication::processEvents();
    EXPECT_LT(told.size(), 2);

    check->noteInput();
    EXPECT_EQ(check->state(), State::Waiting);
    EXPECT_TRUE(countdown->running);
    // Registered again: a second exit stops it too.
    workers.stopAll();
    EXPECT_EQ(check->state(), State::Stopped);
    EXPECT_FALSE(countdown->running);

    check->noteInput();
    ASSERT_TRUE(runToTheEnd(*check, *countdown));
    EXPECT_EQ(told, expectedTold()) << "each database told once";
    EXPECT_EQ(dateFile(), "2026-12-18\n");
}

} // namespace

} // namespace qm
