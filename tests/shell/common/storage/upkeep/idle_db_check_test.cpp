#include "shell/common/storage/upkeep/idle_db_check.h"

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop_idle.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/upkeep/desktop_idle_countdown.h"
#include "tests/support/held_database_lock.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/wait_until.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace qm {

namespace {

using State = IdleDbCheck::State;
using namespace std::chrono_literals;

// What the program logs while a test runs a step of it, from any thread.
std::mutex g_logMutex;
QStringList g_logged;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard lock(g_logMutex);
    g_logged.append(message);
}

// A countdown the test runs out by hand.
class FakeCountdown final : public IdleDbCheck::Countdown
{
public:
    void start(std::chrono::milliseconds) override
    {
        running = true;
        watching = false;
    }
    void stop() override { running = watching = false; }
    void watchInput() override { watching = true; }
    void runOut()
    {
        ASSERT_TRUE(running);
        running = false;
        due();
    }
    bool running = false;
    bool watching = false;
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
        healthyJournal = journal.readAll();
        ASSERT_GE(healthyJournal.size(), 3 * 4096);
        QByteArray content = healthyJournal;
        content.replace(4096, 2 * 4096, QByteArray(2 * 4096, 'x'));
        ASSERT_TRUE(journal.seek(0));
        ASSERT_EQ(journal.write(content), content.size());
    }

    void mendJournal()
    {
        QFile journal(folder.paths().journalDbPath());
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        ASSERT_EQ(journal.write(healthyJournal), healthyJournal.size());
    }

    // A check of both databases, as the start hands them over; `countdown` is its countdown.
    std::unique_ptr<IdleDbCheck> makeCheck(FakeCountdown*& countdown, std::function<void()> beforeStep = {})
    {
        auto fake = std::make_unique<FakeCountdown>();
        countdown = fake.get();
        return makeCheck(std::move(fake), nullptr, std::move(beforeStep));
    }

    // The same, on its own countdown: the desktop's idle time (none: the timer), 50 ms of quiet.
    std::unique_ptr<IdleDbCheck> makeCheck(DesktopIdle* desktop) { return makeCheck(nullptr, desktop, {}); }

    std::unique_ptr<IdleDbCheck>
    makeCheck(std::unique_ptr<IdleDbCheck::Countdown> countdown, DesktopIdle* desktop, std::function<void()> beforeStep)
    {
        auto check = std::make_unique<IdleDbCheck>(IdleDbCheck::Setup{
            .dbPaths = {folder.paths().mainDbPath(), folder.paths().journalDbPath()},
            .datePath = folder.paths().checkedDatePath(),
            .clock = clock,
            .workers = workers,
            .quiet = 50ms,
            .desktop = desktop,
            .countdown = std::move(countdown),
            .beforeStep = std::move(beforeStep),
        });
        QObject::connect(check.get(), &IdleDbCheck::checked, [this](const DbCompactor::Recovery& r) {
            told.append(r.dbPath + (r.status == DbCompactor::Recovery::Unusable ? " unusable" : " ok"));
        });
        return check;
    }

    QStringList expectedTold(bool journalBroken = true) const
    {
        return {folder.paths().mainDbPath() + " ok",
                folder.paths().journalDbPath() + (journalBroken ? " unusable" : " ok")};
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
    QByteArray healthyJournal;
    FakeClock clock{QDateTime(QDate(2026, 12, 18), QTime(9, 30))};
    DbWorkers workers;
    QStringList told;
};

// Nothing is read until the user has been idle; an input ends a running check and starts the
// countdown again; the next idle time goes on where it was, and each database is told once. A
// check that found a database unusable is not the day's check: the next start the same day checks
// again and tells it again. One that found every database healthy is not run again the same day,
// and runs again the next.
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
    EXPECT_EQ(dateFile(), "(none)") << "a database found unusable: not the day's check";
    EXPECT_FALSE(countdown->running);
    EXPECT_TRUE(workers.idle());
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());

    // A start later the same day (the user restarted after the box) tells it again; then, with
    // the journal mended, a start finds every database healthy, and that check counts.
    for (const bool broken : {true, false}) {
        SCOPED_TRACE(broken ? "the journal still broken" : "the journal mended");
        if (!broken)
            mendJournal();
        clock.set(QDateTime(QDate(2026, 12, 18), QTime(broken ? 10 : 11, 0)));
        told.clear();
        FakeCountdown* again = nullptr;
        auto next = makeCheck(again);
        next->begin();
        ASSERT_EQ(next->state(), State::Waiting);
        ASSERT_TRUE(runToTheEnd(*next, *again));
        EXPECT_EQ(told, expectedTold(broken));
        EXPECT_EQ(dateFile(), broken ? QByteArray("(none)") : QByteArray("2026-12-18\n"));
    }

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

// Where the desktop's idle time can be told, input to another program holds the check back: each
// time its quiet is up the desktop has had input. Once the whole desktop is idle it runs and
// finishes, and nothing reads the idle time any more. Where that time cannot be told the quiet of
// the program alone decides, as a timer.
TEST_F(IdleDbCheckTest, WaitsForTheWholeDesktopWhereItsIdleTimeCanBeTold)
{
    FakeDesktopIdle desktop;
    desktop.idle = 0ms; // the user types in another program
    auto check = makeCheck(&desktop);
    check->begin();
    ASSERT_TRUE(test::waitUntil([&] { return desktop.reads >= 4 || check->state() != State::Waiting; }));
    EXPECT_EQ(check->state(), State::Waiting) << "held back by input to another program";
    EXPECT_TRUE(told.isEmpty());

    desktop.idle = 1h;
    ASSERT_TRUE(test::waitUntil([&] { return check->state() == State::Done; }));
    EXPECT_EQ(told, expectedTold());
    const int reads = desktop.reads;
    QElapsedTimer quiet;
    quiet.start();
    test::waitUntil([&] { return quiet.elapsed() > 3 * DesktopIdleCountdown::PollInterval.count(); });
    EXPECT_EQ(desktop.reads, reads) << "nothing wakes once the check is over";

    FakeDesktopIdle unreadable;
    unreadable.idle.reset();
    const struct
    {
        const char* name;
        DesktopIdle* desktop;
    } withoutIt[] = {{"an idle time that cannot be read", &unreadable}, {"no desktop", nullptr}};
    for (const auto& c : withoutIt) {
        SCOPED_TRACE(c.name);
        told.clear();
        auto alone = makeCheck(c.desktop);
        alone->begin();
        ASSERT_TRUE(test::waitUntil([&] { return alone->state() == State::Done; }));
        EXPECT_EQ(told, expectedTold());
    }
}

// The countdown watches a running check for input (to any program, where it sees the desktop):
// what it tells ends the check as an input to the program does, and it runs on at the next idle
// time, each database told once.
TEST_F(IdleDbCheckTest, InputTheCountdownSeesEndsARunningCheck)
{
    FakeCountdown* countdown = nullptr;
    auto check = makeCheck(countdown);
    check->begin();
    EXPECT_FALSE(countdown->watching) << "nothing to watch while it waits";
    countdown->runOut();
    ASSERT_EQ(check->state(), State::Running);
    EXPECT_TRUE(countdown->watching);

    countdown->input();
    EXPECT_EQ(check->state(), State::Waiting);
    EXPECT_TRUE(countdown->running);
    EXPECT_FALSE(countdown->watching);

    ASSERT_TRUE(runToTheEnd(*check, *countdown));
    EXPECT_EQ(told, expectedTold());
    EXPECT_FALSE(countdown->running || countdown->watching) << "nothing left running";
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
    EXPECT_EQ(dateFile(), "(none)") << "the journal was found unusable";
}

// An input while the check's statement runs ends that statement where it is (it takes no further
// step) and the check's connection closes; nothing is told until the next idle time, which checks
// that database again from its start.
TEST_F(IdleDbCheckTest, AnInputEndsTheRunningStatementAndClosesItsConnection)
{
    std::atomic_int steps = 0;
    std::atomic_bool inStatement = false;
    std::atomic_bool letGo = false;
    FakeCountdown* countdown = nullptr;
    // The first step of the first statement waits, on the check's thread, until the test lets go.
    auto check = makeCheck(countdown, [&] {
        if (++steps > 1)
            return;
        inStatement = true;
        while (!letGo)
            QThread::msleep(1);
    });
    check->begin();
    countdown->runOut();
    ASSERT_EQ(check->state(), State::Running);
    ASSERT_TRUE(test::waitUntil([&] { return inStatement.load(); }));
    EXPECT_TRUE(DataCycle::hasOpenConnection(folder.paths().mainDbPath()));

    check->noteInput();
    letGo = true;

    ASSERT_TRUE(test::waitUntil([] { return QSqlDatabase::connectionNames().isEmpty(); }));
    EXPECT_EQ(steps, 1) << "the statement ended at the input: no step after it";
    EXPECT_EQ(check->state(), State::Waiting);
    EXPECT_TRUE(countdown->running);
    // Whatever the check's thread still does, it tells nothing until the next idle time.
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(steps, 1);

    ASSERT_TRUE(runToTheEnd(*check, *countdown));
    EXPECT_EQ(told, expectedTold()) << "each database told once";
    EXPECT_GT(steps, 1);
}

// The last result is told in a box with its own event loop, and the key that closes the box
// reaches noteInput() from inside it: the check is over by then, and that input changes nothing
// (no interrupt, no "gave way" line, no countdown to another run).
TEST_F(IdleDbCheckTest, AnInputWhileTheLastResultIsToldChangesNothing)
{
    FakeCountdown* countdown = nullptr;
    auto check = makeCheck(countdown);
    struct
    {
        State state = State::NotBegun;
        bool countdown = true;
        bool registered = true;
    } afterTheKey;
    QObject::connect(check.get(), &IdleDbCheck::checked, [&](const DbCompactor::Recovery& result) {
        if (result.status != DbCompactor::Recovery::Unusable)
            return;
        QEventLoop box;
        QTimer::singleShot(0, [&] {
            check->noteInput();
            afterTheKey = {check->state(), countdown->running, !workers.idle()};
            box.quit();
        });
        box.exec();
    });
    check->begin();
    countdown->runOut();
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const bool over = test::waitUntil([&] { return told.size() == 2; });
    qInstallMessageHandler(previous);

    ASSERT_TRUE(over);
    EXPECT_EQ(told, expectedTold());
    EXPECT_EQ(afterTheKey.state, State::Done);
    EXPECT_FALSE(afterTheKey.countdown) << "no other run";
    EXPECT_FALSE(afterTheKey.registered);
    EXPECT_FALSE(g_logged.join(u'\n').contains(QStringLiteral("gave way"))) << g_logged.join(u'\n').toStdString();
    EXPECT_EQ(check->state(), State::Done);
    EXPECT_FALSE(countdown->running);
    EXPECT_TRUE(workers.idle());
}

// A database another program holds locked while the check runs is no damaged one: after SQLite's
// wait it cannot be read now, nothing is told of it (no message), the file stays the same file
// with the same bytes, and the check is not the day's. The next check the same day, the lock gone,
// passes and counts.
TEST_F(IdleDbCheckTest, ADatabaseLockedByAnotherProgramIsNotTheDaysCheck)
{
    mendJournal();
    const QString journal = folder.paths().journalDbPath();
    struct stat before
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(journal).constData(), &before), 0);
    QList<DbCompactor::Recovery> found;
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "the journal locked" : "the lock gone");
        found.clear();
        FakeCountdown* countdown = nullptr;
        auto check = makeCheck(countdown);
        QObject::connect(check.get(), &IdleDbCheck::checked, [&](const DbCompactor::Recovery& r) { found.append(r); });
        check->begin();
        ASSERT_EQ(check->state(), State::Waiting);
        {
            // Taken once the start has handed the journal over as healthy, before the idle time.
            std::optional<test::HeldDatabaseLock> lock;
            if (locked) {
                lock.emplace(journal);
                ASSERT_TRUE(lock->held()) << lock->error().toStdString();
            }
            ASSERT_TRUE(runToTheEnd(*check, *countdown));
        }
        ASSERT_EQ(found.size(), 2);
        EXPECT_EQ(found[0].status, DbCompactor::Recovery::NothingToDo);
        const DbCompactor::Recovery& r = found[1];
        EXPECT_EQ(r.dbPath, journal);
        EXPECT_EQ(r.status, locked ? DbCompactor::Recovery::CannotReadNow : DbCompactor::Recovery::NothingToDo)
            << r.error.toStdString();
        EXPECT_TRUE(r.message.isEmpty()) << "no box: " << r.message.toStdString();
        if (locked) {
            EXPECT_EQ(r.health.state, DbHealth::CannotReadNow);
            EXPECT_EQ(r.health.sqlError.nativeErrorCode().toInt() & 0xff, 5) << "SQLITE_BUSY, kept";
            EXPECT_EQ(r.health.reason().toStdString(), "数据库正被其他程序使用");
        }
        EXPECT_EQ(dateFile(), locked ? QByteArray("(none)") : QByteArray("2026-12-18\n"));
        struct stat after
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(journal).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
        QFile file(journal);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), healthyJournal);
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
}

} // namespace

} // namespace qm
