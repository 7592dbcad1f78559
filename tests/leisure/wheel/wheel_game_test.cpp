#include "leisure/wheel/wheel_game.h"
#include "platform/fake/fake_random.h"
#include "tests/leisure/wheel/card_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Names = QStringList;

struct WheelGameTest : ::testing::Test
{
    WheelGameTest()
    {
        QObject::connect(&game, &WheelGame::soundsRequested, [this](const QStringList& names) { requests << names; });
    }
    void runToStop()
    {
        for (int t = 0; t < 1000 && game.spin().spinTimerOn(); ++t)
            game.spinTick();
    }

    test::CardFolder folder{12};
    FakeRandom random{0.0};
    WheelGame game{PictureFolder(folder.path(), QStringLiteral("*.qdk")), random};
    QList<QStringList> requests; // each sound request, in order; the latest replaces what plays
};

TEST_F(WheelGameTest, ASpinAsksForItsFourSoundsAndTheStopForV12)
{
    game.startSpin();
    EXPECT_EQ(requests, QList<QStringList>({Names{"V06", "V07", "V08", "V06"}}));
    game.spinTick();
    EXPECT_EQ(requests.size(), 1);
    runToStop();
    EXPECT_EQ(requests, QList<QStringList>({Names{"V06", "V07", "V08", "V06"}, Names{"V12"}}));
    EXPECT_TRUE(game.spin().blinkTimerOn());
}

TEST_F(WheelGameTest, TurningACardSoundsV09OnlyWhileTheWheelStands)
{
    game.releaseCard(0);
    EXPECT_EQ(requests, QList<QStringList>({Names{"V09"}}));
    game.startSpin();
    game.releaseCard(1); // silent, and the spin's sounds play on
    EXPECT_EQ(game.deck().face(1), CardDeck::Face::Picture);
    EXPECT_EQ(requests.last(), (Names{"V06", "V07", "V08", "V06"}));
    game.shuffle(true); // the middle card turns without a sound, also during a spin
    EXPECT_EQ(game.deck().face(CardDeck::Middle), CardDeck::Face::Picture);
    EXPECT_EQ(requests.size(), 2);
    runToStop();
    game.releaseCard(0);
    EXPECT_EQ(requests.last(), Names{"V09"});
    const qsizetype heard = requests.size();
    game.releaseCard(0); // already turned: nothing
    EXPECT_EQ(requests.size(), heard);
}

TEST_F(WheelGameTest, TheSpinButtonIsRefusedDuringASpin)
{
    game.startSpin();
    const int steps = game.spin().stepsLeft();
    game.spinTick();
    game.startSpin();
    EXPECT_EQ(game.spin().stepsLeft(), steps - 1);
    EXPECT_EQ(requests.size(), 1);
}

} // namespace
} // namespace qm
