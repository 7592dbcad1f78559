#include "leisure/forms/card_box.h"
#include "leisure/forms/p_xiu_xian.h"
#include "leisure/forms/wheel_window.h"
#include "leisure/wheel/wheel_game.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/leisure/wheel/card_folder.h"
#include "tests/support/temp_program_folder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm {
namespace {

using Face = CardDeck::Face;

class WheelWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        panel.xStartGame(4);
        window = qobject_cast<WheelWindow*>(panel.game());
        ASSERT_NE(window, nullptr);
    }
    QStringList queued() const
    {
        QStringList names;
        for (const QString& path : queue.entries())
            names << path.section(QLatin1Char('/'), -2);
        return names;
    }

    test::TempProgramFolder folder;
    test::CardFolder cards{12, folder.paths().file(QStringLiteral("Source/qmpt"))};
    FakeClock clock;
    FakeMessageBox messages;
    FakeRandom random{0.0};
    FakeMediaPlayer player;
    GameSoundQueue queue{player};
    pXiuXian panel{{.paths = folder.paths(), .clock = clock, .messages = messages, .random = random, .sounds = &queue}};
    QPointer<WheelWindow> window;
};

TEST_F(WheelWindowTest, OpensWithTheDefaultEntriesAndTheCardsFaceUp)
{
    EXPECT_EQ(panel.openGame(), 4);
    EXPECT_EQ(panel.headerPicture(), 30);
    EXPECT_EQ(window->size(), QSize(438, 380));
    EXPECT_EQ(window->xText(5)->text(), QStringLiteral("打扫卫生"));
    EXPECT_EQ(window->xText(7)->text(), QStringLiteral("休息"));
    EXPECT_EQ(window->xText(1)->palette().color(QPalette::Base), QColor(247, 82, 140));
    EXPECT_TRUE(window->middleOption()->isChecked());
    for (int i = 0; i < CardDeck::Count; ++i) {
        EXPECT_EQ(window->game().deck().face(i), Face::Picture);
        EXPECT_EQ(window->xkPic(i)->grab().toImage().pixelColor(33, 48), test::CardFolder::colour(i)) << i;
    }
    EXPECT_FALSE(window->xTimer1()->isActive());
    EXPECT_FALSE(window->xTimer2()->isActive());
}

TEST_F(WheelWindowTest, TheMouseTurnsCardsAndTheShuffleLabelDealsAgain)
{
    CardBox* card = window->xkPic(0);
    QTest::mouseMove(card, QPoint(10, 10));
    EXPECT_EQ(window->game().deck().face(0), Face::HoverBack);
    QTest::mouseClick(card, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(window->game().deck().face(0), Face::Picture);
    EXPECT_FALSE(card->isEnabled());
    EXPECT_EQ(queued(), QStringList({"Leisure/V09.wav"}));

    QTest::mouseClick(window->shuffleLabel(), Qt::LeftButton);
    for (int i = 0; i < CardDeck::Count; ++i) {
        EXPECT_EQ(window->game().deck().face(i), i == CardDeck::Middle ? Face::Picture : Face::Back) << i;
        EXPECT_EQ(window->xkPic(i)->isEnabled(), i != CardDeck::Middle) << i;
    }
}

TEST_F(WheelWindowTest, ASpinRunsOnTheSpinTimerAndLeavingMidSpinEndsEverything)
{
    QTest::mouseClick(window->YPic(1), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(window->xTimer1()->isActive());
    EXPECT_FALSE(window->xTimer2()->isActive());
    EXPECT_FALSE(window->YPic(1)->isEnabled());
    EXPECT_EQ(window->YPic(1)->face(), SkinButton::Face::Pressed);
    EXPECT_EQ(queued().size(), 4);
    while (window->game().spin().spinTimerOn())
        window->game().spinTick();
    EXPECT_FALSE(window->xTimer1()->isActive());
    EXPECT_TRUE(window->xTimer2()->isActive());
    EXPECT_TRUE(window->YPic(1)->isEnabled());
    EXPECT_EQ(window->YPic(1)->face(), SkinButton::Face::Normal);

    window->goGo(1);
    window->xText(2)->setText(QStringLiteral("散步"));
    QTest::mouseClick(window->YPic(0), Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(panel.openGame(), -1);
    EXPECT_EQ(panel.headerPicture(), 32);
    EXPECT_TRUE(queue.entries().isEmpty());
    EXPECT_TRUE(player.openFile().isEmpty());

    panel.xStartGame(4); // the entries are forgotten
    window = qobject_cast<WheelWindow*>(panel.game());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->xText(2)->text(), QStringLiteral("做饭"));
}

} // namespace
} // namespace qm
