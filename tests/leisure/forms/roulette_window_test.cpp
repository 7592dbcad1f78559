#include "leisure/forms/roulette_board.h"
#include "leisure/forms/roulette_exchange_page.h"
#include "leisure/forms/roulette_stake_box.h"
#include "leisure/forms/roulette_window.h"
#include "leisure/leisure_store.h"
#include "leisure/roulette/roulette_game.h"
#include "leisure/roulette/roulette_slots.h"
#include "leisure/stats_column.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/leisure/record_bytes.h"
#include "tests/support/temp_program_folder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace roulette;

class RouletteWindowTest : public ::testing::Test
{
protected:
    RouletteWindowTest()
    {
        test::writeBytes(folder.paths().setFilePath(),
                         test::leisureFile({test::recordBytes(
                             0, 0, QStringLiteral("40"), QStringLiteral("100"), QString(30, QLatin1Char('-')))}));
        stats.setTotal(40);
        stats.setXTLab(1, QStringLiteral("100"));
    }
    LeisureRecord leisure() const
    {
        return LeisureRecord::fromRec(SetFile(folder.paths().setFilePath()).read(RecLeisure));
    }
    static QPoint centre(int slot) { return betSlot(slot).area.center(); }
    static void click(QWidget* w, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w, button, {}, at.isNull() ? w->rect().center() : at);
    }

    test::TempProgramFolder folder;
    FakeClock clock;
    FakeMessageBox messages;
    FakeRandom random;
    FakeMediaPlayer player;
    GameSoundQueue sounds{player};
    LeisureStore store{folder.paths().setFilePath()};
    StatsColumn stats;
    int left = 0;
    GameContext context{folder.paths(), clock, messages, random, &sounds, store, stats, [this] { ++left; }};
};

TEST_F(RouletteWindowTest, AScriptedRound)
{
    RouletteWindow window(context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RouletteGame& game = window.game();
    EXPECT_TRUE(window.xbPic(0)->isVisible());
    EXPECT_EQ(window.xzLab(3)->text(), QStringLiteral("100"));
    EXPECT_EQ(window.xvLab(0)->text(), QStringLiteral("0号"));

    // Stakes by clicks on the board.
    click(window.xbLab(1));
    ASSERT_TRUE(window.xbPic(1)->isVisible());
    RouletteBoard* board = window.board();
    click(board, centre(17), Qt::RightButton);
    EXPECT_FALSE(window.stakeBox()->isVisible());
    click(board, centre(17));
    RouletteStakeBox* box = window.stakeBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->pos(), QPoint(154 + 23 - 2, 49 + 46));
    EXPECT_EQ(box->caption()->text(), QStringLiteral("17号"));
    EXPECT_EQ(box->xText()->text(), QStringLiteral("0"));
    EXPECT_TRUE(box->xText()->hasFocus());
    QTest::keyClicks(box->xText(), QStringLiteral("1x0"));
    EXPECT_EQ(box->xText()->text(), QStringLiteral("10"));
    QTest::keyClick(box->xText(), Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(window.xzLab(0)->text(), QStringLiteral("10"));

    click(board, centre(51)); // 红色
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->caption()->text(), QStringLiteral("红色"));
    box->xText()->setText(QStringLiteral("200"));
    click(box->confirmLabel());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).text, QStringLiteral("您没有足够的筹码下注！"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->xText()->hasFocus());
    EXPECT_EQ(box->xText()->selectedText(), QStringLiteral("200"));
    box->xText()->setText(QStringLiteral("5"));
    click(box->confirmLabel());
    EXPECT_EQ(window.xzLab(1)->text(), QStringLiteral("17号\n红色\n"));
    EXPECT_EQ(window.xzLab(2)->text(), QStringLiteral("10\n5\n"));
    EXPECT_EQ(window.xzLab(3)->text(), QStringLiteral("85"));

    // Another area moves the box; a tab closes it.
    click(board, centre(36));
    EXPECT_EQ(box->pos(), QPoint(319, 54));
    click(window.xbLab(0));
    EXPECT_FALSE(box->isVisible());

    // The spin: 17 drawn.
    const int k = ((wheelPosition(17) - game.ballPosition() - MinSteps) % Pockets + Pockets) % Pockets;
    random.script({(k + 0.5) / Pockets});
    click(window.YPic(1));
    EXPECT_TRUE(window.spinTimer()->isActive());
    EXPECT_FALSE(window.blinkTimer()->isActive());
    EXPECT_FALSE(window.YPic(1)->isEnabled());
    EXPECT_EQ(sounds.entries(), QStringList(4, folder.paths().file(QStringLiteral("sound/Leisure/V10.wav"))));
    click(window.xbLab(9)); // 撤注 does nothing now
    EXPECT_EQ(game.stakes().total(), 15);
    while (game.spinning())
        game.tick();
    EXPECT_FALSE(window.spinTimer()->isActive());
    EXPECT_TRUE(window.blinkTimer()->isActive());
    EXPECT_TRUE(window.YPic(1)->isEnabled());
    EXPECT_EQ(sounds.entries(), QStringList{folder.paths().file(QStringLiteral("sound/Leisure/V12.wav"))});

    // The stop's panel, history, labels, coins and record 26.
    EXPECT_EQ(window.xvLab(0)->text(), QStringLiteral("17号"));
    EXPECT_EQ(window.xvLab(1)->text(), QStringLiteral("中门红"));
    EXPECT_EQ(window.xvLab(7)->text(), QStringLiteral("黑色"));
    EXPECT_EQ(window.xvLab(8)->text(), QStringLiteral("17"));
    EXPECT_EQ(window.xvLab(9)->text(), QStringLiteral("-"));
    EXPECT_EQ(window.xzLab(4)->text(), QStringLiteral("+345"));
    EXPECT_EQ(window.xzLab(5)->text(), QStringLiteral("34"));
    EXPECT_EQ(window.xzLab(6)->text(), QStringLiteral("1"));
    EXPECT_EQ(window.xzLab(3)->text(), QStringLiteral("396"));
    EXPECT_EQ(stats.xTLab(1), QStringLiteral("411"));
    EXPECT_EQ(leisure().coins, 411);
    EXPECT_EQ(leisure().lastNumber, 17);
    const RouletteRecord r26 = RouletteRecord::fromRec(SetFile(folder.paths().setFilePath()).read(RecRoulette));
    EXPECT_EQ(r26.net, 311);
    EXPECT_EQ(r26.tax, 34);
    EXPECT_EQ(r26.longestWin, 1);
    EXPECT_EQ(r26.longestLoss, 0);

    // The exchange page: Enter cuts to the free coins, the button exchanges.
    click(window.xbLab(2));
    RouletteExchangePage* exchange = window.exchangePage();
    ASSERT_TRUE(exchange->isVisible());
    QLineEdit* coinsBox = exchange->xTxt(1);
    coinsBox->setFocus();
    coinsBox->setText(QStringLiteral("999"));
    QTest::keyClick(coinsBox, Qt::Key_Return);
    EXPECT_EQ(coinsBox->text(), QStringLiteral("396"));
    EXPECT_EQ(leisure().points, 40);
    click(exchange->button(1));
    EXPECT_EQ(coinsBox->text(), QStringLiteral("0"));
    EXPECT_EQ(leisure().points, 436);
    EXPECT_EQ(stats.xTLab(0), QStringLiteral("436"));
    EXPECT_EQ(window.xzLab(3)->text(), QStringLiteral("0"));

    // Leaving during a spin: at once, silenced.
    click(window.xbLab(0));
    click(window.YPic(1));
    ASSERT_TRUE(game.spinning());
    click(window.YPic(0));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(sounds.entries().isEmpty());
    EXPECT_FALSE(window.spinTimer()->isActive());
}

// Counts the clicks that reach a widget.
class ClickCount final : public QObject
{
public:
    explicit ClickCount(QWidget* widget) { widget->installEventFilter(this); }
    int clicks = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            ++clicks;
        return false;
    }
};

// While the ball runs, the tab strip with its flowers and everything on the wheel page (the
// result line, the last draw, the history) look as they do between spins, and take no clicks.
TEST_F(RouletteWindowTest, TheSpinRefusesClicksAndKeepsTheLook)
{
    RouletteWindow window(context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RouletteGame& game = window.game();
    QWidget* page = window.xbPic(0);
    QList<QLabel*> captions; // the result line's captions: their texts stay
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->geometry().top() == 273 && label != window.xzLab(4) && label != window.xzLab(5) &&
            label != window.xzLab(6))
            captions.append(label);
    ASSERT_EQ(captions.size(), 4); // ◎上轮开奖, 总计：, 缴税：, ※
    const QImage stripIdle = window.tabStrip()->grab().toImage();
    QList<QImage> captionsIdle;
    for (QLabel* label : captions)
        captionsIdle.append(label->grab().toImage());
    const QPalette pageIdle = page->palette();

    random.script({0.5});
    click(window.YPic(1));
    ASSERT_TRUE(game.spinning());
    EXPECT_TRUE(window.tabStrip()->grab().toImage() == stripIdle) << "the tab strip looks otherwise";
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_TRUE(captions.at(i)->grab().toImage() == captionsIdle.at(i)) << captions.at(i)->text().toStdString();
    for (QLabel* label : page->findChildren<QLabel*>())
        EXPECT_TRUE(label->isEnabled()) << label->text().toStdString();
    EXPECT_TRUE(window.tabStrip()->isEnabled());
    EXPECT_EQ(page->palette(), pageIdle);

    ClickCount onTab(window.xbLab(1));
    ClickCount onMusic(window.xbLab(4));
    click(window.xbLab(1)); // 下注
    click(window.xbLab(4)); // music 2
    QTest::mouseClick(window.tabStrip(), Qt::LeftButton, {}, QPoint(200, 15));
    EXPECT_EQ(onTab.clicks, 0);
    EXPECT_EQ(onMusic.clicks, 0);
    EXPECT_EQ(game.page(), 0);
    EXPECT_EQ(game.music(), 1);
    EXPECT_TRUE(page->isVisible());

    while (game.spinning())
        game.tick();
    click(window.xbLab(1));
    EXPECT_EQ(onTab.clicks, 2);
    EXPECT_EQ(game.page(), 1);
}

// A board drawn from the slot table: every area a shade of its cloth, the lines between them the
// cloth itself.
QPixmap testBoard(const QColor& cloth)
{
    QPixmap board(354, 273);
    board.fill(cloth);
    QPainter p(&board);
    for (int i = 0; i < Slots; ++i)
        p.fillRect(betSlot(i).area, cloth.lighter(150));
    return board;
}

TEST(RouletteBoard, TheHighlightComesFromTheTealBoardUnderTheArea)
{
    const QColor green(0, 128, 0);
    const QColor teal(0, 128, 128);
    RouletteBoard board(testBoard(green), testBoard(teal));
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    const QRect a = betSlot(48).area;
    QTest::mouseMove(&board, a.bottomRight());
    ASSERT_EQ(board.highlighted(), 48);
    const QImage shown = board.grab().toImage();
    for (int i = 0; i < Slots; ++i) {
        const QRect r = betSlot(i).area;
        const QColor cloth = i == 48 ? teal : green;
        for (const QPoint p : {r.topLeft(), r.bottomRight(), r.center()})
            EXPECT_EQ(shown.pixelColor(p), cloth.lighter(150)) << i;
    }
    EXPECT_EQ(shown.pixelColor(a.left() - 1, a.top()), green);
    EXPECT_EQ(shown.pixelColor(a.right() + 1, a.bottom() + 1), green);

    QTest::mouseMove(&board, QPoint(a.left() + a.width() + 1, a.top()));
    EXPECT_EQ(board.highlighted(), -1);
    EXPECT_EQ(board.grab().toImage().pixelColor(a.center()), green.lighter(150));

    // A left release shows the area normal and reports its slot; the right button does nothing.
    QSignalSpy clicked(&board, &RouletteBoard::slotClicked);
    QTest::mouseMove(&board, a.center());
    QTest::mouseClick(&board, Qt::RightButton, {}, a.center());
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(board.highlighted(), 48);
    QTest::mouseClick(&board, Qt::LeftButton, {}, a.center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 48);
    EXPECT_EQ(board.highlighted(), -1);
}

} // namespace
} // namespace qm
