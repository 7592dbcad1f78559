#pragma once

#include "leisure/forms/p_xiu_xian.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace qm::test {

// The leisure centre on a throw-away program folder, for the games' windows.
class GameWindowTest : public ::testing::Test
{
protected:
    pXiuXian::Services services()
    {
        return {.paths = folder.paths(), .clock = clock, .messages = messages, .random = random, .sounds = &sounds};
    }

    // Record 21 with `points` and record `game` as `change` leaves it.
    void seed(int points, int game = 0, const std::function<void(SetRec&)>& change = {})
    {
        ASSERT_TRUE(SetFile(folder.paths().setFilePath())
                        .update({RecLeisure, game == 0 ? RecLeisure : game},
                                [&](SetFile::Records& r) {
                                    r[RecLeisure].sFlag = QString::number(points);
                                    r[RecLeisure].sText50 = QStringLiteral("200");
                                    if (change)
                                        change(r[game]);
                                })
                        .ok());
    }
    SetRec stored(int n) const { return SetFile(folder.paths().setFilePath()).read(n); }
    QString shown(pXiuXian& panel, int k) const { return panel.xTLab(k)->text(); }
    // The sound files the game player was given, by name ("V01"), in order.
    QStringList played() const
    {
        QStringList names;
        const QString head = QStringLiteral("file:") + folder.paths().file(QStringLiteral("sound/Leisure/"));
        for (const QString& line : player.log())
            if (line.startsWith(head))
                names << line.mid(head.size()).chopped(4);
        return names;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TempProgramFolder folder;
    FakeClock clock;
    FakeMessageBox messages;
    FakeRandom random;
    FakeMediaPlayer player;
    GameSoundQueue sounds{player};
};

} // namespace qm::test
