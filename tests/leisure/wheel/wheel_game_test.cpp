#include "leisure/wheel/wheel_game.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_random.h"
#include "shell/common/app_paths.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/leisure/wheel/card_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct WheelGameTest : ::testing::Test
{
    test::CardFolder folder{12};
    FakeRandom random{0.0};
    FakeMediaPlayer player;
    GameSoundQueue queue{player};
    int left = 0;
    AppPaths paths{QStringLiteral("/prog")};
    WheelGame game{PictureFolder(folder.path(), QStringLiteral("*.qdk")), random, &queue, paths, [this] { ++left; }};

    QStringList queued() const
    {
        QStringList names;
        for (const QString& path : queue.entries())
            names << path.section(QLatin1Char('/'), -1);
        return names;
    }
    void runToStop()
    {
        for (int t = 0; t < 1000 && game.spin().spinTimerOn(); ++t)
            game.spinTick();
    }
};

TEST_F(WheelGameTest, ASpinQueuesItsFourSoundsAndTheStopCutsThemForV12)
{
    game.goGo(1);
    EXPECT_EQ(queued(), QStringList({"V06.wav", "V07.wav", "V08.wav", "V06.wav"}));
    EXPECT_EQ(queue.entries().first(), QStringLiteral("/prog/sound/Leisure/V06.wav"));
    EXPECT_EQ(player.openFile(), QStringLiteral("/prog/sound/Leisure/V06.wav"));
    game.spinTick();
    EXPECT_EQ(queued().size(), 4);
    runToStop();
    EXPECT_EQ(queued(), QStringList({"V12.wav"}));
    EXPECT_TRUE(game.spin().blinkTimerOn());
}

TEST_F(WheelGameTest, TurningACardSoundsV09OnlyWhileTheWheelStands)
{
    game.releaseCard(0);
    EXPECT_EQ(queued(), QStringList({"V09.wav"}));
    game.goGo(1);
    game.releaseCard(1); // silent, and the spin's sounds play on
    EXPECT_EQ(game.deck().face(1), CardDeck::Face::Picture);
    EXPECT_EQ(queued(), QStringList({"V06.wav", "V07.wav", "V08.wav", "V06.wav"}));
    game.shuffle(true); // the middle card turns without a sound, also during a spin
    EXPECT_EQ(game.deck().face(CardDeck::Middle), CardDeck::Face::Picture);
    EXPECT_EQ(queued().size(), 4);
    runToStop();
    game.releaseCard(0);
    EXPECT_EQ(queued(), QStringList({"V09.wav"}));
    queue.clear();
    game.releaseCard(0); // already turned: nothing
    EXPECT_TRUE(queue.entries().isEmpty());
}

TEST_F(WheelGameTest, LeavingMidSpinRunsTheExitAndSilencesTheQueue)
{
    game.goGo(1);
    game.spinTick();
    player.clearLog();
    game.goGo(0);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(queue.entries().isEmpty());
    EXPECT_EQ(player.commands(), QStringList({"stop", "close"}));
    EXPECT_TRUE(player.openFile().isEmpty());
}

TEST_F(WheelGameTest, TheSpinButtonIsRefusedDuringASpin)
{
    game.goGo(1);
    const int steps = game.spin().stepsLeft();
    game.spinTick();
    game.goGo(1);
    EXPECT_EQ(game.spin().stepsLeft(), steps - 1);
    EXPECT_EQ(queued().size(), 4);
}

} // namespace
} // namespace qm
