#include "platform/fake/fake_hot_key.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_power_off.h"
#include "platform/fake/fake_tray_icon.h"
#include "shell/common/storage/workers/db_workers.h"
#include "shell/exit_routine.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

#include <semaphore>
#include <thread>

namespace qm {
namespace {

// Every fake writes into one log, so the order of the exit shows.
class ExitRoutineTest : public ::testing::Test
{
protected:
    ExitRoutine::Parts parts()
    {
        ExitRoutine::Parts p;
        p.tray = &tray;
        p.players = {&music, &alarm, &game};
        p.hotKey = &hotKey;
        p.workers = &workers;
        p.markExiting = [this] { log << QStringLiteral("marked exiting (tray %1)").arg(tray.added); };
        p.hideWindows = [this] { log << QStringLiteral("windows hidden (tray %1)").arg(tray.added); };
        p.compactDatabases = [this] {
            log << QStringLiteral("compact (tray %1, hot key %2, connections %3)")
                       .arg(tray.added)
                       .arg(hotKey.grabbed)
                       .arg(QSqlDatabase::connectionNames().size());
        };
        p.quit = [this] { log << "quit"; };
        return p;
    }
    QStringList playerLog(FakeMediaPlayer& player) { return player.log(); }

    FakeTrayIcon tray;
    FakeMediaPlayer music, alarm, game;
    FakeHotKey hotKey;
    DbWorkers workers;
    QStringList log;
};

TEST_F(ExitRoutineTest, ExitUndoesStartInOrderAndCompactsWithNoConnectionOpen)
{
    tray.add({}, QStringLiteral("Quillmoor"));
    hotKey.grab();
    music.setFileName(QStringLiteral("/m/a.mp3"));
    music.command(QStringLiteral("open"));
    music.command(QStringLiteral("play"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("left-open"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
    }
    // A search off the GUI thread still runs: it is stopped before anything is compacted.
    const DbWorkers::Job search = workers.add([this] { log << "search stopped"; });
    ExitRoutine exit(parts());
    exit.run();

    EXPECT_EQ(tray.removeCount, 1);
    EXPECT_EQ(hotKey.releaseCount, 1);
    for (FakeMediaPlayer* p : {&music, &alarm, &game}) {
        ASSERT_GE(p->log().size(), 2);
        EXPECT_EQ(p->log().mid(p->log().size() - 2), (QStringList{"stop", "close"}));
        EXPECT_EQ(p->mode(), MediaPlayer::ModeNotOpen);
    }
    // The windows go first, with the tray icon: the compaction may take long. Before them, a copy
    // started from then on is told to wait for this one's end: the program looks ended.
    EXPECT_EQ(log,
              (QStringList{"marked exiting (tray 1)",
                           "windows hidden (tray 0)",
                           "search stopped",
                           "compact (tray 0, hot key 0, connections 0)",
                           "quit"}));
}

// A refused power-off leaves the program as it was: the windows stay, the music plays on from its
// place, the searches' stop stays registered for the next exit, and it never said it was ending
// (a copy started meanwhile ends at once). Accepted, the exit finishes without compacting twice.
TEST_F(ExitRoutineTest, PowerOffAcceptedExitsRefusedTellsAndKeepsRunning)
{
    tray.add({}, QStringLiteral("Quillmoor"));
    hotKey.grab();
    music.setFileName(QStringLiteral("/m/a.mp3"));
    music.command(QStringLiteral("open"));
    music.command(QStringLiteral("play"));
    music.advanceTo(1200);
    alarm.setFileName(QStringLiteral("/m/ring.wav"));
    alarm.command(QStringLiteral("open")); // open, not playing
    music.clearLog();
    alarm.clearLog();
    // The searches' stop, registered once for the program's life.
    const DbWorkers::Job searches = workers.addLasting([this] { log << "search stopped"; });
    FakePowerOff powerOff;
    FakeMessageBox messages;

    const struct
    {
        PowerOff::Refusal refusal;
        const char* why;
    } refusals[] = {
        {PowerOff::Refusal::NotAllowed, "没有关机的权限"},
        {PowerOff::Refusal::NoService, "系统的关机服务不可用"},
    };
    ExitRoutine exit(parts());
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.why);
        log.clear();
        messages.shown.clear();
        powerOff.answer = {false, r.refusal};
        EXPECT_FALSE(exit.powerOffAndExit(powerOff, messages));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].title, "错误");
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("无法关闭本计算机：") + QString::fromUtf8(r.why));
        EXPECT_EQ(log, (QStringList{"search stopped", "compact (tray 1, hot key 1, connections 0)"}))
            << "housekeeping ran, the windows stayed; the exit did not finish, not marked, and there is no quit";
        EXPECT_TRUE(tray.added);
        EXPECT_TRUE(hotKey.grabbed);
        EXPECT_EQ(music.mode(), MediaPlayer::ModePlaying);
        EXPECT_EQ(music.openFile(), QStringLiteral("/m/a.mp3"));
        EXPECT_EQ(music.position(), 1200) << "plays on from where it was";
        EXPECT_EQ(alarm.mode(), MediaPlayer::ModeStopped) << "what did not play is not started";
    }
    EXPECT_EQ(music.commands(), (QStringList{"stop", "play", "stop", "play"}));
    EXPECT_TRUE(alarm.commands().isEmpty());

    log.clear();
    powerOff.answer = {true, PowerOff::Refusal::None};
    EXPECT_TRUE(exit.powerOffAndExit(powerOff, messages));
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(tray.added);
    EXPECT_FALSE(hotKey.grabbed);
    for (FakeMediaPlayer* p : {&music, &alarm, &game})
        EXPECT_EQ(p->mode(), MediaPlayer::ModeNotOpen);
    EXPECT_EQ(log,
              (QStringList{
                  "search stopped", "compact (tray 1, hot key 1, connections 0)", "marked exiting (tray 1)", "quit"}))
        << "compacted once, before the request; marked once accepted";
}

// The connections of the GUI thread are closed before the compaction; a connection another thread
// still holds is that thread's own: it stays open and working (the compaction then refuses its
// file).
TEST_F(ExitRoutineTest, AnotherThreadsConnectionIsLeftToIt)
{
    std::binary_semaphore opened(0), exited(0);
    bool queriedAfterExit = false;
    std::thread reader([&] {
        const QString name = QStringLiteral("other thread");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            const bool open = db.open();
            opened.release();
            exited.acquire();
            QSqlQuery query(db);
            queriedAfterExit = open && query.exec(QStringLiteral("SELECT 1")) && query.next();
        }
        QSqlDatabase::removeDatabase(name);
    });
    opened.acquire();
    {
        QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gui thread"));
        own.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(own.open());
    }

    ExitRoutine(parts()).run();
    exited.release();
    reader.join();

    EXPECT_TRUE(log.contains(QStringLiteral("compact (tray 0, hot key 0, connections 1)")))
        << log.join(" / ").toStdString();
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("gui thread")));
    EXPECT_TRUE(queriedAfterExit);
}

} // namespace
} // namespace qm
