#include "platform/fake/fake_hot_key.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_power_off.h"
#include "platform/fake/fake_tray_icon.h"
#include "shell/common/storage/workers/db_workers.h"
#include "shell/exit_routine.h"

#include <QSqlDatabase>
#include <QStringList>
#include <gtest/gtest.h>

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
        p.compactDatabases = [this] {
            log << QStringLiteral("compact (tray %1, hot key %2, connections %3)")
                       .arg(tray.added)
                       .arg(hotKey.grabbed)
                       .arg(QSqlDatabase::connectionNames().size());
        };
        p.finished = [this] { log << "finished"; };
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
    EXPECT_EQ(log, (QStringList{"search stopped", "compact (tray 0, hot key 0, connections 0)", "finished", "quit"}));
}

TEST_F(ExitRoutineTest, PowerOffAcceptedExitsRefusedTellsAndKeepsRunning)
{
    tray.add({}, QStringLiteral("Quillmoor"));
    hotKey.grab();
    FakePowerOff powerOff;
    FakeMessageBox messages;

    powerOff.answer = {false, PowerOff::Refusal::NotAllowed};
    ExitRoutine exit(parts());
    EXPECT_FALSE(exit.powerOffAndExit(powerOff, messages));
    EXPECT_EQ(powerOff.requests, 1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, "错误");
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("无法关闭本计算机：没有关机的权限"));
    EXPECT_EQ(log, QStringList{"compact (tray 1, hot key 1, connections 0)"})
        << "housekeeping ran; the exit did not finish (its marker stays) and there is no quit";
    EXPECT_TRUE(tray.added);
    EXPECT_TRUE(hotKey.grabbed);
    EXPECT_EQ(music.log(), (QStringList{"stop", "close"}));

    log.clear();
    powerOff.answer = {true, PowerOff::Refusal::None};
    EXPECT_TRUE(exit.powerOffAndExit(powerOff, messages));
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(tray.added);
    EXPECT_FALSE(hotKey.grabbed);
    EXPECT_EQ(log, (QStringList{"compact (tray 1, hot key 1, connections 0)", "finished", "quit"}))
        << "compacted once, before the request";
}

} // namespace
} // namespace qm
