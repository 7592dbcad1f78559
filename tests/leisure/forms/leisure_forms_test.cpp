#include "leisure/forms/game_table.h"
#include "leisure/forms/p_xiu_xian.h"
#include "leisure/forms/quiz_window.h"
#include "leisure/quiz/quiz_engine.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/leisure/quiz_fixture.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm {
namespace {

// A game that leaves from its own button and keeps a running timer.
class FakeGame final : public QWidget
{
public:
    FakeGame(const GameContext& context, QWidget* parent, int* alive)
        : QWidget(parent)
        , m_alive(alive)
        , exitButton(new QPushButton(this))
        , timer(new QTimer(this))
    {
        ++*m_alive;
        resize(438, 380);
        QObject::connect(exitButton, &QPushButton::clicked, this, [this, &context] {
            context.leave();
            // The handler goes on after the leave: the window must still be there.
            exitButton->setText(QStringLiteral("left"));
        });
        timer->start(1000);
    }
    ~FakeGame() override { --*m_alive; }

    int* m_alive;
    QPushButton* exitButton;
    QTimer* timer;
};

class LeisureFormsTest : public ::testing::Test
{
protected:
    pXiuXian::Services services()
    {
        return {.paths = folder.paths(), .clock = clock, .messages = messages, .random = random};
    }
    GameFactories fakeGames()
    {
        GameFactories games;
        for (auto& g : games)
            g = [this](const GameContext& c, QWidget* area) -> std::unique_ptr<QWidget> {
                return std::make_unique<FakeGame>(c, area, &alive);
            };
        return games;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    test::TempProgramFolder folder;
    FakeClock clock;
    FakeMessageBox messages;
    FakeRandom random;
    int alive = 0;
};

TEST_F(LeisureFormsTest, OpenAndLeaveEveryGameManyTimes)
{
    pXiuXian panel(services(), fakeGames());
    panel.show();
    EXPECT_EQ(panel.headerPicture(), 32);
    EXPECT_TRUE(panel.xmPic()->isHidden());
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < GameCount; ++i) {
            panel.xStartGame(i);
            ASSERT_NE(panel.game(), nullptr);
            EXPECT_EQ(panel.openGame(), i);
            EXPECT_EQ(panel.headerPicture(), 26 + i);
            EXPECT_TRUE(panel.xmPic()->isVisible());
            EXPECT_EQ(panel.game()->parentWidget(), panel.xmPic());
            EXPECT_EQ(panel.game()->pos(), QPoint(0, 0));
            EXPECT_EQ(alive, 1);
            auto* game = static_cast<FakeGame*>(panel.game());
            if ((round + i) % 2 == 0)
                game->exitButton->click(); // from the game's own button
            else
                panel.leaveGame();
            EXPECT_EQ(panel.game(), nullptr);
            EXPECT_EQ(panel.headerPicture(), 32);
            EXPECT_TRUE(panel.xmPic()->isHidden()); // the brain teaser shows again
            EXPECT_TRUE(panel.xImg(2)->isVisible());
            flushDeletes();
            EXPECT_EQ(alive, 0);
        }
    }
    // The overview after leaving.
    EXPECT_EQ(panel.xPLab(1)->text(), QStringLiteral("休 闲 币："));
    EXPECT_EQ(panel.xTLab(1)->text(), QStringLiteral("200"));
}

TEST_F(LeisureFormsTest, AHiddenPanelKeepsItsRunningGame)
{
    {
        pXiuXian panel(services(), fakeGames());
        panel.show();
        panel.xStartGame(3);
        auto* game = static_cast<FakeGame*>(panel.game());
        panel.hide();
        EXPECT_EQ(panel.game(), game);
        EXPECT_TRUE(game->timer->isActive());
        panel.show();
        EXPECT_TRUE(game->isVisible());
        EXPECT_EQ(panel.xPLab(1)->text(), QStringLiteral("当前栏目："));
        EXPECT_EQ(panel.xTLab(1)->text(), QStringLiteral("推箱子"));
    }
    EXPECT_EQ(alive, 0); // the panel takes its game with it
}

TEST_F(LeisureFormsTest, OnlyALeftReleaseInsideABuiltGamesButtonOpensIt)
{
    pXiuXian panel(services()); // the games of leisureGames()
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (int i = 0; i < GameCount; ++i)
        EXPECT_EQ(panel.xbnPic(i)->isEnabled(), static_cast<bool>(leisureGames()[static_cast<std::size_t>(i)])) << i;
    SkinButton* button = panel.xbnPic(1);
    ASSERT_TRUE(button->isEnabled());
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(100, 10)); // outside
    EXPECT_EQ(panel.game(), nullptr);
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(panel.game(), nullptr);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_NE(panel.game(), nullptr);
    EXPECT_EQ(panel.game()->objectName(), QStringLiteral("xBaiKe"));
    EXPECT_EQ(panel.headerPicture(), 27);
}

// The traffic quiz opened from the centre on a fixture bank: five right answers (the bonus), one
// wrong, one run out, then leave.
TEST_F(LeisureFormsTest, ScriptedTrafficQuizRun)
{
    ASSERT_TRUE(test::makeQuizFixture(folder.paths().quizDbPath(), 12));
    pXiuXian panel(services());
    panel.show();
    panel.xStartGame(0);
    auto* quiz = qobject_cast<QuizWindow*>(panel.game());
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(quiz->objectName(), QStringLiteral("xJiaoTong"));
    EXPECT_FALSE(quiz->YPic(1)->isEnabled()); // next is disabled before start
    EXPECT_TRUE(quiz->xPic()->isHidden());
    EXPECT_EQ(panel.xTLab(1)->text(), QStringLiteral("交通问答"));

    quiz->goGo(0);
    EXPECT_FALSE(quiz->YPic(0)->isEnabled());
    EXPECT_TRUE(quiz->xTimer()->isActive());
    QuizEngine& engine = quiz->engine();
    auto clickOption = [&](int i) { QTest::mouseClick(quiz->xyLab(i), Qt::LeftButton, {}, QPoint(5, 5)); };
    for (int k = 0; k < 5; ++k) {
        if (k > 0)
            quiz->goGo(1);
        clickOption(engine.question().answer - 1);
    }
    EXPECT_EQ(quiz->YLab(4)->text(), QStringLiteral("回答正确 +1分 奖励1分"));
    EXPECT_EQ(panel.xTLab(0)->text(), QStringLiteral("6"));
    EXPECT_FALSE(quiz->xTimer()->isActive());
    EXPECT_TRUE(quiz->YChk(engine.question().answer - 1)->isChecked());

    quiz->goGo(1);
    const int wrong = engine.question().answer == 1 ? 1 : 0;
    clickOption(wrong);
    EXPECT_EQ(quiz->YLab(2)->text(), QStringLiteral("本题正确答案为：") + QChar(u'@' + engine.question().answer));
    EXPECT_TRUE(quiz->YLab(2)->isVisible());
    EXPECT_EQ(quiz->YLab(1)->text(), QStringLiteral("0"));

    quiz->goGo(1);
    for (int t = 0; t < 15; ++t)
        engine.tick();
    EXPECT_EQ(quiz->YLab(3)->text(), QStringLiteral("0"));
    EXPECT_EQ(quiz->YLab(4)->text(), QStringLiteral("本题已放弃，请开始下一题！"));
    EXPECT_FALSE(quiz->xPic()->isEnabled());
    EXPECT_EQ(panel.xTLab(2)->text(), QStringLiteral("6"));
    EXPECT_EQ(panel.xTLab(4)->text(), QStringLiteral("83%"));

    quiz->goGo(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.game(), nullptr);

    SetFile file(folder.paths().setFilePath());
    const SetRec r21 = file.read(RecLeisure);
    EXPECT_EQ(r21.sFlag.trimmed(), QStringLiteral("5"));
    EXPECT_EQ(r21.sText50.trimmed(), QStringLiteral("200"));
    EXPECT_EQ(r21.sText100.trimmed(), QString(30, u'-'));
    const SetRec r22 = file.read(RecTrafficQuiz);
    EXPECT_EQ(r22.sText50.trimmed(), QStringLiteral("6"));
    EXPECT_EQ(r22.sFlag.trimmed(), QStringLiteral("5"));
    EXPECT_EQ(r22.nVal, 83);
    EXPECT_EQ(r22.sText100.trimmed(), QStringLiteral("5"));
    EXPECT_EQ(file.read(RecKnowledgeQuiz), SetRec{});
    // The overview again.
    EXPECT_EQ(panel.xTLab(0)->text(), QStringLiteral("5"));
    EXPECT_EQ(panel.xTLab(6)->text(), QStringLiteral("★包身工★"));
    EXPECT_EQ(panel.xTLab(1)->text(), QStringLiteral("200"));
    EXPECT_EQ(panel.xTLab(2)->text(), QStringLiteral("Quillmoor"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LeisureFormsTest, LeavingDuringAQuestionBooksNothingAndTheNextVisitStartsAfresh)
{
    ASSERT_TRUE(test::makeQuizFixture(folder.paths().quizDbPath(), 6));
    pXiuXian panel(services());
    panel.show();
    panel.xStartGame(0);
    auto* quiz = qobject_cast<QuizWindow*>(panel.game());
    ASSERT_NE(quiz, nullptr);
    quiz->goGo(0);
    quiz->engine().tick();
    ASSERT_EQ(quiz->engine().state(), QuizEngine::State::Asking);
    quiz->goGo(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFile::exists(folder.paths().setFilePath()));
    EXPECT_EQ(panel.xTLab(0)->text(), QStringLiteral("0"));

    panel.xStartGame(0);
    quiz = qobject_cast<QuizWindow*>(panel.game());
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(quiz->engine().state(), QuizEngine::State::Introduction);
    EXPECT_TRUE(quiz->YPic(0)->isEnabled());
    EXPECT_EQ(quiz->engine().streak(), 0);
}

TEST_F(LeisureFormsTest, AQuizWithoutABankRefusesToStartAndLeavesCleanly)
{
    pXiuXian panel(services()); // the temporary folder has no quiz database
    panel.show();
    panel.xStartGame(1);
    auto* quiz = qobject_cast<QuizWindow*>(panel.game());
    ASSERT_NE(quiz, nullptr);
    quiz->goGo(0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("错误"));
    EXPECT_EQ(messages.shown.at(0).text, QStringLiteral("题库无法打开或没有题目！"));
    EXPECT_TRUE(quiz->xPic()->isHidden());
    quiz->goGo(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.game(), nullptr);
    EXPECT_EQ(panel.headerPicture(), 32);
}

} // namespace
} // namespace qm
