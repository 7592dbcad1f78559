#include "leisure/leisure_store.h"
#include "leisure/quiz/quiz_engine.h"
#include "leisure/stats_column.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "tests/leisure/record_bytes.h"
#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm {
namespace {

using State = QuizEngine::State;

QuizBank bankOf(int n, int answer = 1)
{
    QuizBank bank;
    for (int i = 0; i < n; ++i)
        bank.questions.append({QStringLiteral("※ Q%1").arg(i),
                               answer,
                               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}});
    return bank;
}

class QuizEngineTest : public ::testing::Test
{
protected:
    void make(QuizBank bank, const QuizConfig& config = QuizConfig::traffic())
    {
        store = std::make_unique<LeisureStore>(path());
        engine = std::make_unique<QuizEngine>(config, std::move(bank), random, *store, stats, messages);
    }
    QString path() const { return dir.filePath(QStringLiteral("msado32.qrs")); }
    SetRec record(int n) const { return SetFile(path()).read(n); }
    void answerRight() { engine->choose(engine->question().answer - 1); }
    void answerWrong() { engine->choose(engine->question().answer % 4); }

    QTemporaryDir dir;
    FakeRandom random;
    FakeMessageBox messages;
    StatsColumn stats;
    std::unique_ptr<LeisureStore> store;
    std::unique_ptr<QuizEngine> engine;
};

TEST_F(QuizEngineTest, StatesAndButtons)
{
    make(bankOf(3));
    EXPECT_EQ(engine->state(), State::Introduction);
    EXPECT_TRUE(engine->startEnabled());
    EXPECT_FALSE(engine->nextEnabled());
    engine->next(); // next is disabled before start
    engine->choose(0); // and no option can be reached
    EXPECT_EQ(engine->state(), State::Introduction);
    EXPECT_FALSE(QFile::exists(path()));

    engine->start();
    EXPECT_EQ(engine->state(), State::Asking);
    EXPECT_FALSE(engine->startEnabled());
    EXPECT_FALSE(engine->nextEnabled());
    EXPECT_TRUE(engine->timerRunning());
    EXPECT_EQ(engine->secondsLeft(), 15);
    const int first = engine->position();
    engine->start(); // start works once per visit
    EXPECT_EQ(engine->position(), first);
    EXPECT_EQ(random.taken(), 1);

    answerRight();
    EXPECT_EQ(engine->state(), State::Judged);
    EXPECT_TRUE(engine->nextEnabled());
    EXPECT_FALSE(engine->timerRunning());
    engine->choose(1); // a second choice does nothing
    EXPECT_EQ(engine->chosen(), 0);
    engine->next();
    EXPECT_EQ(engine->state(), State::Asking);
    EXPECT_EQ(engine->chosen(), -1);
    EXPECT_TRUE(engine->message().isEmpty());
    EXPECT_EQ(engine->stamp(), QuizEngine::Stamp::None);
}

TEST_F(QuizEngineTest, TheFifteenthTickRunsTheQuestionOutAndBooksNothing)
{
    make(bankOf(2));
    engine->start();
    answerRight();
    engine->next();
    const QByteArray before = test::readBytes(path());
    for (int t = 1; t <= 14; ++t) {
        engine->tick();
        ASSERT_EQ(engine->state(), State::Asking) << t;
        EXPECT_EQ(engine->secondsLeft(), 15 - t);
    }
    engine->tick();
    EXPECT_EQ(engine->state(), State::RunOut);
    EXPECT_EQ(engine->secondsLeft(), 0);
    EXPECT_EQ(engine->message(), QStringLiteral("本题已放弃，请开始下一题！"));
    EXPECT_EQ(engine->streak(), 0);
    EXPECT_TRUE(engine->answerLine().isEmpty()); // the right option is not revealed
    EXPECT_TRUE(engine->nextEnabled());
    engine->tick(); // no more ticks count
    EXPECT_EQ(engine->secondsLeft(), 0);
    EXPECT_EQ(test::readBytes(path()), before);
}

TEST_F(QuizEngineTest, StreakBonusesAndResets)
{
    make(bankOf(40));
    engine->start();
    // Fifteen right answers in a row: +1 each, the 5th, 10th and 15th with their bonus.
    qint64 expectedTotal = 0;
    for (int k = 1; k <= 15; ++k) {
        answerRight();
        const int bonus = k % 5 == 0 ? k / 5 : 0;
        expectedTotal += 1 + bonus;
        EXPECT_EQ(engine->streak(), k);
        EXPECT_EQ(engine->stamp(), QuizEngine::Stamp::Right);
        EXPECT_EQ(engine->message(),
                  bonus ? QStringLiteral("回答正确 +1分 奖励%1分").arg(bonus) : QStringLiteral("回答正确 +1分"))
            << k;
        EXPECT_EQ(stats.number(0), expectedTotal) << k;
        engine->next();
    }
    EXPECT_EQ(QuizStatsRecord::fromRec(record(RecTrafficQuiz)).contribution, 21);

    // A wrong answer after four right ones: -1 and the streak back to 0.
    for (int k = 0; k < 4; ++k) {
        answerRight();
        engine->next();
    }
    EXPECT_EQ(engine->streak(), 19);
    answerWrong();
    EXPECT_EQ(engine->streak(), 0);
    EXPECT_EQ(engine->stamp(), QuizEngine::Stamp::Wrong);
    EXPECT_EQ(engine->message(), QStringLiteral("您回答错了 -1分，继续努力哟！"));
    EXPECT_EQ(engine->answerLine(), QStringLiteral("本题正确答案为：A"));
    EXPECT_EQ(stats.number(0), 21 + 4 - 1);

    // A run-out also drops the streak: the next five right answers start from 1.
    engine->next();
    answerRight();
    engine->next();
    for (int t = 0; t < 15; ++t)
        engine->tick();
    EXPECT_EQ(engine->streak(), 0);
    for (int k = 1; k <= 5; ++k) {
        engine->next();
        answerRight();
    }
    EXPECT_EQ(engine->message(), QStringLiteral("回答正确 +1分 奖励1分"));
}

TEST_F(QuizEngineTest, AnswerDecoding)
{
    // Rows as read from the bank: a mask "0100" is B, "0000" has no right option, jyes "3" is C.
    QuizBank bank;
    bank.questions.append(
        {QStringLiteral("[地理题]x"), 2, {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")}});
    make(std::move(bank), QuizConfig::knowledge());
    engine->start();
    engine->choose(1);
    EXPECT_EQ(engine->stamp(), QuizEngine::Stamp::Right);

    for (int option = 0; option < 3; ++option) {
        make([] {
            QuizBank b;
            b.questions.append(
                {QStringLiteral("y"), 0, {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")}});
            return b;
        }());
        engine->start();
        engine->choose(option);
        EXPECT_EQ(engine->stamp(), QuizEngine::Stamp::Wrong) << option;
        EXPECT_EQ(engine->answerLine(), QStringLiteral("本题正确答案为："));
    }

    // Options beyond the row's count cannot be chosen.
    QuizBank two;
    two.questions.append({QStringLiteral("※ t"), 2, {QStringLiteral("正确"), QStringLiteral("错误")}});
    make(std::move(two));
    engine->start();
    engine->choose(2);
    EXPECT_EQ(engine->state(), State::Asking);
    engine->choose(1);
    EXPECT_EQ(engine->stamp(), QuizEngine::Stamp::Right);
}

TEST_F(QuizEngineTest, BookingsGiveWholePercentAccuracy)
{
    make(bankOf(60));
    engine->start();
    // 1 right of 3 answered.
    answerRight();
    engine->next();
    answerWrong();
    engine->next();
    answerWrong();
    EXPECT_EQ(record(RecTrafficQuiz).nVal, 33);
    EXPECT_EQ(stats.xTLab(4), QStringLiteral("33%"));
    EXPECT_EQ(stats.xTLab(2), QStringLiteral("3"));
    EXPECT_EQ(stats.xTLab(3), QStringLiteral("1"));
    EXPECT_EQ(stats.xTLab(5), QStringLiteral("-1"));
    EXPECT_EQ(stats.xTLab(0), QStringLiteral("-1"));
    EXPECT_EQ(stats.xTLab(6), QStringLiteral("★包身工★"));
    EXPECT_EQ(record(RecKnowledgeQuiz), SetRec{}); // the other quiz's record is not touched

    // 29 right of 50: 28 more right among 47 more answers.
    for (int k = 0; k < 47; ++k) {
        engine->next();
        if (k < 28)
            answerRight();
        else
            answerWrong();
    }
    const QuizStatsRecord s = QuizStatsRecord::fromRec(record(RecTrafficQuiz));
    ASSERT_EQ(s.answered, 50);
    ASSERT_EQ(s.right, 29);
    EXPECT_EQ(s.accuracy, 58);
}

TEST_F(QuizEngineTest, EmptyAndMissingBanksRefuseTheStart)
{
    for (const QuizBank& bank :
         {QuizBank{}, QuizBank::load(dir.filePath(QStringLiteral("none.qdk")), QuizConfig::traffic())}) {
        messages.shown.clear();
        make(bank);
        engine->start();
        EXPECT_EQ(engine->state(), State::Introduction);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("错误"));
        EXPECT_EQ(messages.shown.at(0).text, QStringLiteral("题库无法打开或没有题目！"));
    }
}

TEST_F(QuizEngineTest, AFailedBookingKeepsTheFileAndTheColumn)
{
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    make(bankOf(5));
    engine->start();
    answerRight();
    const QByteArray before = test::readBytes(path());
    const QString total = stats.xTLab(0);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    engine->next();
    answerRight();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(test::readBytes(path()), before);
    EXPECT_EQ(stats.xTLab(0), total);
    EXPECT_EQ(stats.xTLab(2), QStringLiteral("1"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).title, QStringLiteral("错误"));
    EXPECT_TRUE(messages.shown.at(0).text.contains(path())) << messages.shown.at(0).text.toStdString();
}

TEST_F(QuizEngineTest, ABankOfOneAsksItEveryTime)
{
    make(bankOf(1));
    engine->start();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(engine->position(), 0);
        answerRight();
        engine->next();
    }
}

TEST(QuizEngineTexts, OptionLines)
{
    EXPECT_EQ(QuizEngine::optionLine(0, QStringLiteral(" 30公里 ")), QStringLiteral("   A、 30公里 "));
    EXPECT_EQ(QuizEngine::optionLine(3, QStringLiteral("x")), QStringLiteral("   D、x"));
    EXPECT_EQ(QuizConfig::traffic().bankSizeLabel(300), QStringLiteral("(交通知识问答 共300题)"));
    EXPECT_EQ(QuizConfig::knowledge().bankSizeLabel(330), QStringLiteral("(百科知识问答 共330题)"));
}

} // namespace
} // namespace qm
